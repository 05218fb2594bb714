// Reading the members of an exercise file as they come, before they are known to be valid.
import { parseUnit } from './units';

export type Fields = Record<string, unknown>;

/** A value as quoted in messages: texts as they are, an absent value as "undefined". */
export function valueAsText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value !== null && typeof value === 'object') return JSON.stringify(value);
  return String(value);
}

export const fieldsOf = (value: unknown): Fields =>
  value !== null && typeof value === 'object' ? (value as Fields) : {};

export const isNonBlankText = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

export const isIndexInto = (value: unknown, list: unknown): boolean =>
  Array.isArray(list) && Number.isInteger(value) && (value as number) >= 0 && (value as number) < list.length;

export const parsesAsUnit = (value: unknown): boolean => typeof value === 'string' && parseUnit(value) !== undefined;

export const unitProblem = (unit: unknown, where: string): string =>
  `unitate necunoscută „${valueAsText(unit)}” ${where}.`;

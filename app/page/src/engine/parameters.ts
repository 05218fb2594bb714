// Fresh random parameters for an exercise, drawn from its ranges under its condition.
import { evaluate, type Params } from './expressions';
import { valueAsText } from './exercise-set';
import { roundToDecimals } from './number-format';
import { RandomSource } from './random';

export const MAX_TRIES = 500;

export interface ParameterRange {
  readonly name: string;
  readonly low: number;
  readonly step: number;
  /** Whole steps that fit between the bounds. */
  readonly steps: number;
}

interface ParameterizedExercise {
  readonly id: string;
  readonly parametri?: unknown;
  readonly conditie?: unknown;
  // The values a draw must be able to compute: the answer, the givens, the steps' answers and the
  // typical mistakes (expression texts; other kinds leave them out or hold plain texts).
  readonly raspuns?: unknown;
  readonly date?: unknown;
  readonly pasi?: unknown;
  readonly greseli?: unknown;
}

/** The expression texts whose values a draw must give as finite numbers. */
function computedValues(exercise: ParameterizedExercise): string[] {
  const texts: string[] = [];
  if (typeof exercise.raspuns === 'string') texts.push(exercise.raspuns);
  const members: ReadonlyArray<readonly [unknown, string]> = [
    [exercise.date, 'valoare'],
    [exercise.pasi, 'raspuns'],
    [exercise.greseli, 'raspuns'],
  ];
  for (const [list, member] of members) {
    if (!Array.isArray(list)) continue;
    for (const item of list) {
      const text: unknown =
        item !== null && typeof item === 'object' ? (item as Record<string, unknown>)[member] : undefined;
      if (typeof text === 'string') texts.push(text);
    }
  }
  return texts;
}

// "a..b" or "a..b pas p"; bounds and step may use a decimal comma.
const RANGE = /^\s*(-?[0-9.,]+?)\s*\.\.\s*(-?[0-9.,]+?)(?:\s+pas\s+([0-9.,]+))?\s*$/;

const readDecimal = (text: string): number => Number(text.replace(',', '.'));

/**
 * Reads one range text. A zero step or bounds in the wrong order would draw nothing sensible, so
 * they are refused with a message naming the parameter rather than producing values outside the range.
 */
export function readRange(exerciseId: string, name: string, value: unknown): ParameterRange {
  const refuse = (problem: string) => new Error(`Exercițiul „${exerciseId}”: parametrul „${name}” ${problem}`);
  const match = typeof value === 'string' ? RANGE.exec(value) : null;
  const low = match ? readDecimal(match[1]) : NaN;
  const high = match ? readDecimal(match[2]) : NaN;
  const step = match?.[3] === undefined ? 1 : readDecimal(match[3]);
  if (Number.isNaN(low) || Number.isNaN(high) || Number.isNaN(step)) {
    throw refuse(`trebuie scris „a..b” sau „a..b pas p”, nu „${valueAsText(value)}”.`);
  }
  if (step === 0) throw refuse(`trebuie să aibă un pas mai mare decât 0, nu „${valueAsText(value)}”.`);
  if (high < low) {
    throw refuse(`trebuie să aibă limita de jos cel mult egală cu cea de sus, nu „${valueAsText(value)}”.`);
  }
  return { name, low, step, steps: Math.floor((high - low) / step + 1e-9) };
}

function drawAll(ranges: readonly ParameterRange[], draw: () => number): Params {
  const values: Record<string, number> = {};
  for (const { name, low, step, steps } of ranges) {
    // Rounding to 10 decimals removes binary noise such as 0.30000000000000004.
    values[name] = roundToDecimals(low + Math.floor(draw() * (steps + 1)) * step, 10);
  }
  return values;
}

/**
 * Draws the exercise's parameters for a seed, retrying until its condition holds and its answer,
 * givens, steps and typical mistakes all have finite values (v1 = v2 in d/(v1 − v2) would make
 * every answer right). The same seed always gives the same values. Errors in the condition or in
 * those expressions themselves reach the caller unchanged.
 */
export function chooseParameters(exercise: ParameterizedExercise, seed: number): Params {
  const { parametri, conditie } = exercise;
  const declared = parametri !== null && typeof parametri === 'object' ? Object.entries(parametri) : [];
  if (declared.length === 0) return {};
  const ranges = declared.map(([name, value]) => readRange(exercise.id, name, value));
  const computed = computedValues(exercise);
  const draw = RandomSource(seed);
  for (let tries = 0; tries < MAX_TRIES; tries++) {
    const values = drawAll(ranges, draw);
    if (conditie !== undefined) {
      const verdict = evaluate(conditie as string, values);
      if (verdict === 0 || Number.isNaN(verdict)) continue;
    }
    if (computed.every((text) => Number.isFinite(evaluate(text, values)))) return values;
  }
  if (conditie === undefined) {
    throw new Error(`Exercițiul „${exercise.id}”: cu parametrii dați, răspunsul nu se poate calcula.`);
  }
  throw new Error(
    `Exercițiul „${exercise.id}”: condiția „${valueAsText(conditie)}” nu poate fi îndeplinită cu parametrii dați.`,
  );
}

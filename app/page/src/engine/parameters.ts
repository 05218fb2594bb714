// Fresh random parameters for an exercise, drawn from its ranges under its condition.
import { evaluate, type Params } from './expressions';
import { valueAsText } from './exercise-set';
import { roundToDecimals } from './number-format';
import { RandomSource } from './random';

export const MAX_TRIES = 500;

interface ParameterRange {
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
}

// "a..b" or "a..b pas p"; bounds and step may use a decimal comma.
const RANGE = /^\s*(-?[0-9.,]+?)\s*\.\.\s*(-?[0-9.,]+?)(?:\s+pas\s+([0-9.,]+))?\s*$/;

const readDecimal = (text: string): number => Number(text.replace(',', '.'));

/**
 * Reads one range text. A zero step or bounds in the wrong order would draw nothing sensible, so
 * they are refused with a message naming the parameter rather than producing values outside the range.
 */
function readRange(exerciseId: string, name: string, value: unknown): ParameterRange {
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
 * Draws the exercise's parameters for a seed, retrying until its condition holds. The same seed
 * always gives the same values. Errors in the condition itself reach the caller unchanged.
 */
export function chooseParameters(exercise: ParameterizedExercise, seed: number): Params {
  const { parametri, conditie } = exercise;
  const declared = parametri !== null && typeof parametri === 'object' ? Object.entries(parametri) : [];
  if (declared.length === 0) return {};
  const ranges = declared.map(([name, value]) => readRange(exercise.id, name, value));
  const draw = RandomSource(seed);
  for (let tries = 0; tries < MAX_TRIES; tries++) {
    const values = drawAll(ranges, draw);
    if (conditie === undefined) return values;
    const verdict = evaluate(conditie as string, values);
    if (verdict !== 0 && !Number.isNaN(verdict)) return values;
  }
  throw new Error(
    `Exercițiul „${exercise.id}”: condiția „${valueAsText(conditie)}” nu poate fi îndeplinită cu parametrii dați.`,
  );
}

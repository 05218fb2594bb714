// Every parameter draw an exercise can show: the whole grid of its ranges when it is small
// enough, otherwise a fixed seeded sample plus the grid's corners.
import type { Params } from '../../app/page/src/engine/expressions';
import { roundToDecimals } from '../../app/page/src/engine/number-format';
import { readRange, type ParameterRange } from '../../app/page/src/engine/parameters';
import { RandomSource } from '../../app/page/src/engine/random';

export const MAX_GRID_POINTS = 10_000;
const SAMPLE_SEED = 20_260_309;
// Corners are 2^n points; past this many parameters only the lowest and highest corner are taken.
const MAX_CORNER_PARAMETERS = 12;

// The value the engine draws for whole step k: binary noise removed at 10 decimals, as it does.
const valueAt = (range: ParameterRange, k: number): number => roundToDecimals(range.low + k * range.step, 10);

function pointOf(ranges: readonly ParameterRange[], steps: readonly number[]): Params {
  const params: Record<string, number> = {};
  ranges.forEach((range, i) => (params[range.name] = valueAt(range, steps[i])));
  return params;
}

/** The ranges of an exercise's parameters in file order; a badly written range throws its message. */
export function rangesOf(exercise: { id: string; parametri?: unknown }): ParameterRange[] {
  const { parametri } = exercise;
  const declared = parametri !== null && typeof parametri === 'object' ? Object.entries(parametri) : [];
  return declared.map(([name, value]) => readRange(exercise.id, name, value));
}

export function gridSize(ranges: readonly ParameterRange[]): number {
  return ranges.reduce((size, range) => size * (range.steps + 1), 1);
}

/** The draws to check, in a fixed order; one empty draw for an exercise without parameters. */
export function* drawsOf(ranges: readonly ParameterRange[]): Generator<Params> {
  const size = gridSize(ranges);
  if (size <= MAX_GRID_POINTS) {
    for (let index = 0; index < size; index++) {
      let rest = index;
      const steps = ranges.map((range) => {
        const k = rest % (range.steps + 1);
        rest = Math.floor(rest / (range.steps + 1));
        return k;
      });
      yield pointOf(ranges, steps);
    }
    return;
  }
  const cornerBits = ranges.length <= MAX_CORNER_PARAMETERS ? ranges.length : 0;
  if (cornerBits === 0) {
    yield pointOf(
      ranges,
      ranges.map(() => 0),
    );
    yield pointOf(
      ranges,
      ranges.map((range) => range.steps),
    );
  }
  for (let corner = 0; corner < 2 ** cornerBits; corner++) {
    yield pointOf(
      ranges,
      ranges.map((range, i) => ((corner >> i) & 1 ? range.steps : 0)),
    );
  }
  const draw = RandomSource(SAMPLE_SEED);
  for (let n = 0; n < MAX_GRID_POINTS; n++) {
    yield pointOf(
      ranges,
      ranges.map((range) => Math.floor(draw() * (range.steps + 1))),
    );
  }
}

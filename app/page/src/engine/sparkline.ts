// Where the points of a small time curve sit: the fastest answer at the bottom of the box,
// the slowest at the top, the answers spread evenly from left to right.

export const SPARKLINE_WIDTH = 150;
export const SPARKLINE_HEIGHT = 34;
export const SPARKLINE_MARGIN = 4;

export interface SparkPoint {
  x: number;
  y: number;
}

/** One point per value, in order. Equal values lie flat along the bottom. */
export function sparklinePoints(values: readonly number[]): SparkPoint[] {
  const inner = SPARKLINE_WIDTH - 2 * SPARKLINE_MARGIN;
  const bottom = SPARKLINE_HEIGHT - SPARKLINE_MARGIN;
  const rise = SPARKLINE_HEIGHT - 2 * SPARKLINE_MARGIN;
  // A loop, not Math.min(...values): a long history would pass more arguments than a call takes.
  let smallest = Infinity;
  let largest = -Infinity;
  for (const v of values) {
    if (v < smallest) smallest = v;
    if (v > largest) largest = v;
  }
  const span = Math.max(1e-9, largest - smallest);
  const step = inner / Math.max(1, values.length - 1);
  return values.map((v, i) => ({
    x: SPARKLINE_MARGIN + i * step,
    y: bottom - ((v - smallest) / span) * rise,
  }));
}

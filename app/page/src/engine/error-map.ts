// The error map: wrong answers per notion and mistake category, each cell shaded by how its
// count compares with the largest count of the whole table.
import { MISTAKE_CATEGORIES, type MistakeCategory } from './mistakes';

export type MistakeCounts = Readonly<Record<MistakeCategory, number>>;

/** The largest count among the rows, at least 1 (so an empty map divides by 1). */
export function errorMapMaximum(rows: Iterable<MistakeCounts>): number {
  let maximum = 1;
  for (const row of rows) {
    for (const category of MISTAKE_CATEGORIES) maximum = Math.max(maximum, row[category]);
  }
  return maximum;
}

/** A cell's shade in percent: 12 % to 80 % with the count, none for an empty cell. */
export function errorShade(count: number, maximum: number): number {
  return count === 0 ? 0 : 12 + (68 * count) / maximum;
}

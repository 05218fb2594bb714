// The answer guard gives every corpus answer the verdict its rules were worked out to give.
import { describe, expect, it } from 'vitest';
import { GUARD_CORPUS } from '../guard/corpus';
import { guardVerdict } from '../guard/measure';

describe('the answer guard on the corpus', () => {
  it.each(GUARD_CORPUS.map((entry) => [entry.exercitiu.sursa, entry.raspuns, entry] as const))(
    '%s: %s',
    (_, __, entry) => {
      expect(guardVerdict(entry), entry.dece).toBe(entry.verdict);
    },
  );
});

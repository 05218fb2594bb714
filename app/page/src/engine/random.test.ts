import { describe, expect, it } from 'vitest';
import { RandomSource, nextSeed, seedFromClock } from './random';

// Reference outputs of the standard Mulberry32, computed separately with exact integer arithmetic.
describe('RandomSource', () => {
  it.each([
    [42, [0.6011037519201636, 0.44829055899754167, 0.8524657934904099, 0.6697340414393693, 0.17481389874592423]],
    [0, [0.26642920868471265, 0.0003297457005828619, 0.2232720274478197, 0.1462021479383111, 0.46732782293111086]],
    [2147483646, [0.9936443585902452, 0.3810898973606527, 0.3795308177359402, 0.9987986800260842, 0.6068933391943574]],
  ])('seed %i gives the known sequence', (seed, expected) => {
    const draw = RandomSource(seed);
    expect(expected.map(() => draw())).toEqual(expected);
  });

  it('reduces the seed to an unsigned 32-bit integer', () => {
    const fromNegative = RandomSource(-1);
    expect([fromNegative(), fromNegative()]).toEqual([0.8964226141106337, 0.189478256739676]);
    expect(RandomSource(2 ** 32 + 42)()).toBe(RandomSource(42)());
  });
});

describe('seeds', () => {
  it('takes the clock modulo 2^31 − 1 and steps with the Lehmer multiplier', () => {
    expect(seedFromClock(1765000000000)).toBe(1765000000000 % 2147483647);
    expect(nextSeed(1)).toBe(48271);
    expect(nextSeed(2147483646)).toBe(2147435376);
  });
});

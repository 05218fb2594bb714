import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { formatNumber } from './number-format';

const readBack = (text: string) => Number(text.replace(',', '.'));

describe('formatNumber', () => {
  it.each([
    [2.5, undefined, '2,5'],
    [3.14159, 2, '3,14'],
    [12.46, 1, '12,5'],
    [-0.001, 2, '0'],
    [-0, 2, '0'],
    [20, 2, '20'],
    [20.0000000001, 4, '20'],
    // ties decided on the stored binary value
    [1.005, 2, '1'],
    [0.125, 2, '0,13'],
    [2.675, 2, '2,67'],
    [-0.125, 2, '-0,13'],
    [2.5, 0, '3'],
    [-2.5, 0, '-3'],
    [0.30000000000000004, 10, '0,3'],
    [1234567.891, 2, '1234567,89'],
    [1.5e-7, 8, '1,5e-7'],
    [1e-7, 6, '0'],
    [1e21, 2, '1e+21'],
    [123456789012345680000, 2, '123456789012345680000'],
    [Number.MIN_VALUE, 2000, '5e-324'],
    [Number.MAX_VALUE, 2, '1,7976931348623157e+308'],
  ])('formatNumber(%f, %s) is %j', (x, decimals, expected) => {
    expect(formatNumber(x, decimals)).toBe(expected);
  });

  it('writes the values no rounding can give with signs the pupil can read', () => {
    expect([formatNumber(Infinity), formatNumber(-Infinity), formatNumber(NaN)]).toEqual(['∞', '-∞', '–']);
  });

  it('reads back within half a unit of the last decimal', () => {
    fc.assert(
      fc.property(fc.double({ noNaN: true, noDefaultInfinity: true }), fc.integer({ min: 0, max: 12 }), (x, d) => {
        const back = readBack(formatNumber(x, d));
        const ulp = Math.abs(x) * Number.EPSILON;
        return Math.abs(back - x) <= 0.5 * 10 ** -d + ulp;
      }),
    );
  });

  it('rounds exactly like an exact decimal expansion of the stored double', () => {
    // toFixed is defined on the exact value with ties to the larger magnitude: an independent oracle.
    fc.assert(
      fc.property(fc.double({ min: -1e20, max: 1e20, noNaN: true }), fc.integer({ min: 0, max: 20 }), (x, d) => {
        expect(readBack(formatNumber(x, d))).toBe(Number(x.toFixed(d)) || 0);
      }),
    );
  });
});

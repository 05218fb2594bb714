// The figures the progress screen draws: error-map shades, time-curve points and dates.
import { describe, expect, it } from 'vitest';
import { dayMonthText } from './day-month';
import { errorMapMaximum, errorShade } from './error-map';
import { sparklinePoints } from './sparkline';
import { useTimeZone } from './test-support';

useTimeZone('Europe/Bucharest');

const counts = (partial: Partial<Record<string, number>>) => ({
  unitati: 0,
  transformari: 0,
  semn: 0,
  tipica: 0,
  calcul: 0,
  rationament: 0,
  ...partial,
});

describe('error map', () => {
  it.each([
    [0, 4, 0],
    [1, 4, 29],
    [4, 4, 80],
    [2, 4, 46],
    [1, 1, 80],
  ])('count %i of maximum %i is shaded %f %%', (count, maximum, shade) => {
    expect(errorShade(count, maximum)).toBeCloseTo(shade, 9);
  });

  it('takes the largest count of the whole table, at least 1', () => {
    expect(errorMapMaximum([])).toBe(1);
    expect(errorMapMaximum([counts({}), counts({})])).toBe(1);
    expect(errorMapMaximum([counts({ semn: 1, calcul: 4 }), counts({ rationament: 3 })])).toBe(4);
  });
});

describe('time curve', () => {
  it.each([
    {
      what: 'falling times: the slowest at the top left, the fastest at the bottom right',
      values: [30, 20, 10],
      points: [
        { x: 4, y: 4 },
        { x: 75, y: 17 },
        { x: 146, y: 30 },
      ],
    },
    {
      what: 'two equal times lie flat at the bottom',
      values: [12, 12],
      points: [
        { x: 4, y: 30 },
        { x: 146, y: 30 },
      ],
    },
    { what: 'one value sits at the left margin', values: [5], points: [{ x: 4, y: 30 }] },
    {
      what: 'a rise after a fall',
      values: [8, 4, 6, 4],
      points: [
        { x: 4, y: 4 },
        { x: 4 + 142 / 3, y: 30 },
        { x: 4 + 284 / 3, y: 17 },
        { x: 146, y: 30 },
      ],
    },
  ])('$what', ({ values, points }) => {
    const got = sparklinePoints(values);
    expect(got).toHaveLength(points.length);
    got.forEach((p, i) => {
      expect(p.x).toBeCloseTo(points[i].x, 9);
      expect(p.y).toBeCloseTo(points[i].y, 9);
    });
  });
});

describe('day and month', () => {
  it.each([
    ['2026-03-09T10:00:00.000Z', '9 martie'],
    // Shortly before midnight UTC it is already the next day in Bucharest.
    ['2026-12-31T22:30:00.000Z', '1 ianuarie'],
    ['2026-08-15T12:00:00.000Z', '15 august'],
  ])('%s reads %s', (moment, text) => {
    expect(dayMonthText(Date.parse(moment))).toBe(text);
  });
});

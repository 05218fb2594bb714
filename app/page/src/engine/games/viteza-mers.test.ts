import { describe, expect, it } from 'vitest';
import { readBestScore } from './best-score';
import { measureStats } from './measure-stats';
import { WALK_FORM_ERROR, plausibility, walkResult } from './viteza-mers';

describe('measureStats', () => {
  it('gives the mean, the mean absolute deviation and the speed with the same relative error', () => {
    const stats = measureStats([14, 15, 16], 20);
    expect(stats.mediu).toBe(15);
    expect(stats.eroare).toBeCloseTo(2 / 3, 12);
    expect(stats.viteza).toBeCloseTo(4 / 3, 12);
    expect(stats.eroareViteza).toBeCloseTo((2 / 3 / 15) * (4 / 3), 12);
    expect(measureStats([2, 2, 2, 2], 1).eroare).toBe(0);
  });
});

describe('viteza-mers', () => {
  it('measures 20 m in 14, 15 and 16 s as a believable walk', () => {
    expect(walkResult('20', ['14', '15', '16'])).toEqual({
      tip: 'rezultat',
      plauzibil: true,
      text:
        't mediu = (15 ± 0,67) s; v = (1,33 ± 0,06) m/s, adică 4,8 km/h. ' +
        'Valoare plauzibilă: oamenii merg de obicei cu 1–2 m/s.',
    });
  });

  it('reads decimal commas and refuses missing, wordy, zero or negative values', () => {
    expect(walkResult('12,5', ['9,8', '10', '10,2']).tip).toBe('rezultat');
    for (const [d, times] of [
      ['', ['1', '2', '3']],
      ['20', ['14', '', '16']],
      ['douăzeci', ['14', '15', '16']],
      ['0', ['14', '15', '16']],
      ['20', ['14', '-15', '16']],
    ] as const)
      expect(walkResult(d, times)).toEqual({ tip: 'eroare', text: WALK_FORM_ERROR });
  });

  it.each([
    [Number.NaN, false, 'Verifică datele: viteza trebuie să iasă un număr pozitiv.'],
    [Number.POSITIVE_INFINITY, false, 'Verifică datele: viteza trebuie să iasă un număr pozitiv.'],
    [0, false, 'Verifică datele: viteza trebuie să iasă un număr pozitiv.'],
    [0.49, false, 'E prea puțin pentru mers normal. Verifică unitățile: distanța în metri, timpul în secunde.'],
    [0.5, true, 'Valoare plauzibilă: oamenii merg de obicei cu 1–2 m/s.'],
    [2.2, true, 'Valoare plauzibilă: oamenii merg de obicei cu 1–2 m/s.'],
    [2.21, true, 'Valoare plauzibilă pentru mers foarte grăbit sau alergare ușoară.'],
    [4, true, 'Valoare plauzibilă pentru mers foarte grăbit sau alergare ușoară.'],
    [4.01, true, 'Asta e deja alergare. Dacă ai mers normal, verifică măsurătorile.'],
    [10, true, 'Asta e deja alergare. Dacă ai mers normal, verifică măsurătorile.'],
    [10.01, false, 'E mai rapid decât un sprinter de top. Verifică unitățile și măsurătorile.'],
  ])('a speed of %d m/s: plausible %s', (v, plauzibil, text) => {
    expect(plausibility(v)).toEqual({ plauzibil, text });
  });

  it('marks an implausible measurement, such as centimetres typed for metres', () => {
    const result = walkResult('2000', ['14', '15', '16']);
    expect(result).toMatchObject({ tip: 'rezultat', plauzibil: false });
    expect(result.text).toContain('adică 480 km/h. E mai rapid decât un sprinter de top.');
  });
});

describe('stored best scores', () => {
  it.each([
    [null, 0],
    ['', 0],
    ['120', 120],
    [' 45 ', 45],
    ['12.5', 0],
    ['-3', 0],
    ['multe', 0],
    ['99999999999999999999', 0],
  ])('reads %j as %i', (stored, value) => {
    expect(readBestScore(stored)).toBe(value);
  });
});

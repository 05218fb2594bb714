import { describe, expect, it } from 'vitest';
import { RandomSource } from '../random';
import {
  MAX_MEASUREMENTS,
  addMeasurement,
  canLaunch,
  cartAt,
  checkLabSpeed,
  clearMeasurements,
  hiddenFactor,
  initialLab,
  labInstruction,
  measuredTime,
  setDistance,
  setForce,
  timeText,
  trueSpeed,
  type LabState,
} from './laborator-porti';

const withTimes = (masuratori: number[]): LabState => ({ ...initialLab(), masuratori });

describe('the photogate lab', () => {
  it('scales the forces by one hidden factor and scatters the times realistically', () => {
    expect(hiddenFactor(() => 0)).toBe(0.9);
    expect(hiddenFactor(() => 0.5)).toBeCloseTo(1, 12);
    expect(trueSpeed('mica', 1)).toBe(0.45);
    expect(trueSpeed('mare', 1.1)).toBeCloseTo(1.375, 12);
    // Extremes: speed 1,5 % low and the gates 2 mm further apart, then the other way round.
    expect(measuredTime(0.6, 0.8, () => 0)).toBe(Math.round((0.598 / (0.8 * 0.985)) * 1000) / 1000);
    expect(measuredTime(0.6, 0.8, () => 0.9999999)).toBe(0.741);
    const draw = RandomSource(11);
    for (let i = 0; i < 200; i++) {
      const t = measuredTime(0.6, 0.8, draw);
      expect(t).toBeGreaterThanOrEqual(0.735);
      expect(t).toBeLessThanOrEqual(0.765);
      expect(Math.round(t * 1000) / 1000).toBe(t);
    }
  });

  it('refuses a ninth launch', () => {
    let state = initialLab();
    for (let i = 0; i < MAX_MEASUREMENTS; i++) state = addMeasurement(state, 0.75);
    expect(state.masuratori).toHaveLength(8);
    expect(canLaunch(state)).toBe(false);
    expect(addMeasurement(state, 0.75)).toBe(state);
  });

  it('empties the table when the distance or the force changes, or on request', () => {
    const three = withTimes([0.75, 0.76, 0.74]);
    expect(labInstruction(three)).toBe(
      'Calculează timpul mediu, apoi viteza: v = d / t mediu. Distanța trebuie pusă în metri.',
    );
    const moved = setDistance(three, 45);
    expect(moved).toEqual({ distantaCm: 45, forta: 'medie', masuratori: [] });
    expect(labInstruction(moved)).toBe(
      'Fă cel puțin 3 lansări cu aceeași distanță și aceeași forță. Observă că timpii nu ies identici.',
    );
    expect(setDistance(three, 60)).toBe(three);
    expect(setForce(three, 'mare')).toEqual({ distantaCm: 60, forta: 'mare', masuratori: [] });
    expect(setForce(three, 'medie')).toBe(three);
    expect(clearMeasurements(three).masuratori).toEqual([]);
  });

  it('checks the speed within 2 % of distance in metres ÷ mean time', () => {
    // 0,6 m over a mean of 0,75 s: 0,8 m/s; the times deviate by 0,00667 s on average.
    const state = withTimes([0.74, 0.75, 0.76]);
    const right = 'Corect. v = (0,8 ± 0,007) m/s. Viteza reală a căruciorului era 0,84 m/s.';
    expect(checkLabSpeed('0,8', state, 1.05)).toEqual({ corect: true, text: right });
    expect(checkLabSpeed('0.815', state, 1.05).corect).toBe(true);
    expect(checkLabSpeed('0,785', state, 1.05).corect).toBe(true);
    const wrong = 'Nu încă. Timpul mediu este 0,75 s. Împarte distanța dintre porți (în metri) la el.';
    expect(checkLabSpeed('0,82', state, 1.05)).toEqual({ corect: false, text: wrong });
    expect(checkLabSpeed('80', state, 1.05)).toEqual({ corect: false, text: wrong });
    expect(checkLabSpeed('repede', state, 1.05)).toEqual({ corect: false, text: 'Scrie viteza ca număr, în m/s.' });
  });

  it('rolls the cart at distance ÷ time, the display frozen once past gate 2', () => {
    // 60 cm in 0,75 s: 0,8 m/s; gate 1 at 0,2 m (0,25 s), gate 2 at 0,8 m (1 s), the end at 1,5 s.
    expect(cartAt(0.1, 60, 0.75)).toMatchObject({ afisaj: 0, gata: false });
    expect(cartAt(0.1, 60, 0.75).x).toBeCloseTo(0.08, 12);
    expect(cartAt(0.5, 60, 0.75).afisaj).toBeCloseTo(0.25, 12);
    expect(cartAt(1.2, 60, 0.75).afisaj).toBe(0.75);
    expect(cartAt(1.5, 60, 0.75)).toEqual({ x: 1.2, afisaj: 0.75, gata: true });
    expect([timeText(0), timeText(0.75), timeText(1.234), timeText(12.5)]).toEqual([
      '0,000',
      '0,750',
      '1,234',
      '12,500',
    ]);
  });
});

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  diagramTimeStep,
  drive,
  driveEnd,
  driveMessage,
  generateLevel,
  greenIntervals,
  greenMargin,
  isGreen,
  levelSeed,
  passingRanges,
  passingSpeeds,
  type GreenWaveLevel,
  type TrafficLight,
} from './unda-verde';

const light = (pozitie: number, ciclu: number, verde: number, decalaj: number): TrafficLight => ({
  pozitie,
  ciclu,
  verde,
  decalaj,
});

/** A hand-made road: at 36 km/h (10 m/s) the car meets light 1 at 20 s and light 2 at 50 s. */
const road: GreenWaveLevel = {
  nivel: 1,
  samanta: 0,
  vitezaSolutie: 36,
  semafoare: [light(200, 60, 20, 10), light(500, 60, 20, 40)],
  lungime: 620,
};

describe('a generated level', () => {
  it('follows the level rules: lights, spacing, cycles and green share', () => {
    for (const [nivel, count, share] of [
      [1, 3, 0.515],
      [4, 6, 0.41],
      [5, 7, 0.375],
      [8, 7, 0.3],
      [20, 7, 0.3],
    ]) {
      const level = generateLevel(nivel, 4242);
      expect(level.semafoare).toHaveLength(count);
      expect([25, 30, 35, 40, 45, 50, 55]).toContain(level.vitezaSolutie);
      let previous = 0;
      for (const l of level.semafoare) {
        expect(l.pozitie - previous).toBeGreaterThanOrEqual(150);
        expect(l.pozitie - previous).toBeLessThanOrEqual(450);
        expect((l.pozitie - previous) % 50).toBe(0);
        expect(l.ciclu % 5).toBe(0);
        expect(l.verde).toBe(Math.round(l.ciclu * share));
        expect(Number.isInteger(l.decalaj)).toBe(true);
        previous = l.pozitie;
      }
      expect(level.lungime).toBe(previous + 120);
    }
    expect(generateLevel(3, 777)).toEqual(generateLevel(3, 777));
    expect(generateLevel(3, 777)).not.toEqual(generateLevel(3, 778));
    expect(levelSeed(1765000123456)).toBe(23456);
  });

  it('is always passed at its solution speed, which is always among the passing speeds', () => {
    fc.assert(
      fc.property(fc.integer({ min: 0, max: 99_999 }), fc.integer({ min: 1, max: 12 }), (seed, nivel) => {
        const level = generateLevel(nivel, seed);
        const outcome = drive(level, level.vitezaSolutie);
        expect(outcome.trecut).toBe(true);
        expect(outcome.scor).toBeGreaterThanOrEqual(40);
        expect(passingSpeeds(level)).toContain(level.vitezaSolutie);
        const ranges = passingRanges(level)
          .split('; ')
          .map((r) => r.split('–').map((v) => Number(v.replace(',', '.'))));
        expect(ranges.some(([low, high = low]) => low <= level.vitezaSolutie && level.vitezaSolutie <= high)).toBe(
          true,
        );
      }),
      { numRuns: 2000 },
    );
  });
});

describe('lights and the drive', () => {
  it('tells green from red with a non-negative remainder, and measures the green margin', () => {
    const l = light(0, 60, 20, 50);
    expect([isGreen(l, 50), isGreen(l, 69.9), isGreen(l, 70), isGreen(l, 5), isGreen(l, 10), isGreen(l, -10)]).toEqual([
      true,
      true,
      false,
      true,
      false,
      true,
    ]);
    expect(greenMargin(l, 55)).toBe(5);
    expect(greenMargin(l, 60)).toBe(10);
    expect(greenMargin(l, 68)).toBe(2);
  });

  it('scores a drive by how close to mid-green it passes, and stops at the first red light', () => {
    expect(drive(road, 36)).toEqual({ trecut: true, scor: 100 });
    // At 40 km/h: light 1 at 18 s (margin 8 of 10), light 2 at 45 s (margin 5 of 10).
    expect(drive(road, 40)).toEqual({ trecut: true, scor: Math.round(40 + 60 * ((0.8 + 0.5) / 2)) });
    expect(drive(road, 20)).toEqual({ trecut: false, semafor: 1, timp: 36, scor: 0 });
    expect(driveEnd(road, drive(road, 20))).toBe(194);
    expect(driveEnd(road, drive(road, 36))).toBe(620);
  });

  it('lists the passing speeds as ranges with one decimal', () => {
    const level: GreenWaveLevel = { ...road, semafoare: [light(200, 60, 20, 10)], lungime: 320 };
    // Green from 10 s to just before 30 s: 200 m in that time means above 24 and up to 72 km/h.
    expect(passingRanges(level)).toBe('24,5–70');
    // Light 2 adds its green from 40 to 60 s at 500 m: above 30 and up to 45 km/h.
    expect(passingRanges(road)).toBe('30,5–45');
    // A short cycle at 300 m: greens from 20 to 30 s and from 40 to 50 s make two ranges.
    expect(passingRanges({ ...road, vitezaSolutie: 25, semafoare: [light(300, 20, 10, 0)], lungime: 420 })).toBe(
      '22–27; 36,5–54',
    );
    expect(driveMessage(road, drive(road, 20))).toEqual({
      text: 'Oprit la semaforul 1. Ai ajuns acolo după 36 s, pe roșu.',
      viteze: 'Viteze care treceau: 30,5–45 km/h.',
    });
    expect(driveMessage(road, drive(road, 36)).text).toBe(
      'Ai prins unda verde: 100 puncte. Cu cât treci mai aproape de mijlocul verdelui, cu atât scorul e mai mare.',
    );
  });

  it('draws each green stretch inside the diagram window, and a coarser grid for long roads', () => {
    expect(greenIntervals(light(0, 60, 20, 50), 130)).toEqual([
      [0, 10],
      [50, 70],
      [110, 130],
    ]);
    expect(greenIntervals(light(0, 60, 20, 0), 60)).toEqual([[0, 20]]);
    expect([diagramTimeStep(150), diagramTimeStep(200), diagramTimeStep(200.1)]).toEqual([20, 20, 40]);
  });
});

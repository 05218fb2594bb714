import { describe, expect, it } from 'vitest';
import { RandomSource } from '../random';
import {
  DUEL_SPEEDS,
  answerDuel,
  drawQuestion,
  initialDuel,
  isRightAnswer,
  pointsFor,
  reviewLines,
  startDuel,
  tickDuel,
  type DuelQuestion,
} from './duel-unitati';

const kmhToMs: DuelQuestion = { valoare: 45, sursa: 'km/h', tinta: 'm/s', raspuns: 12.5 };
const msToMmin: DuelQuestion = { valoare: 2.5, sursa: 'm/s', tinta: 'm/min', raspuns: 150 };
const cmsToKmh: DuelQuestion = { valoare: 750, sursa: 'cm/s', tinta: 'km/h', raspuns: 27 };

describe('duel questions', () => {
  it('draws the source unit, then another target unit, then a speed from the list', () => {
    // Source draw 0.3 → index 1 (m/s); target among km/h, cm/s, m/min: 0.9 → m/min; speed 0.5 → 12.5.
    const draws = [0.3, 0.9, 0.5];
    expect(drawQuestion(() => draws.shift()!)).toEqual({ valoare: 12.5, sursa: 'm/s', tinta: 'm/min', raspuns: 750 });
    const draw = RandomSource(2026);
    for (let i = 0; i < 500; i++) {
      const q = drawQuestion(draw);
      expect(q.tinta).not.toBe(q.sursa);
      const factors = { 'km/h': 3.6, 'm/s': 1, 'cm/s': 100, 'm/min': 60 };
      const speed = q.valoare / factors[q.sursa];
      expect(DUEL_SPEEDS.some((s) => Math.abs(s - speed) < 1e-6)).toBe(true);
      expect(q.raspuns).toBeCloseTo(speed * factors[q.tinta], 6);
    }
  });

  it.each([
    ['12,5', kmhToMs, true],
    ['12.5', kmhToMs, true],
    ['12,5625', kmhToMs, true], // 0,5 % off
    ['12,4', kmhToMs, true],
    ['12,3', kmhToMs, false],
    ['150', msToMmin, true],
    ['2,5', msToMmin, false],
    ['27', cmsToKmh, true],
    ['7,5', cmsToKmh, false],
    ['douăzeci', cmsToKmh, false],
  ])('the answer %s to %o is right: %s', (typed, question, right) => {
    expect(isRightAnswer(typed, question)).toBe(right);
  });

  it.each([
    [0, 0, 20],
    [3.4, 0, 17],
    [3.5, 2, 10 + 6 + 4],
    [9.6, 3, 10 + 0 + 6],
    [25, 4, 10 + 0 + 8],
    [1, 5, 10 + 9 + 10],
    [1, 12, 10 + 9 + 10],
  ])('%d s with a streak of %i earns %i points', (seconds, streak, points) => {
    expect(pointsFor(seconds, streak)).toBe(points);
  });
});

describe('a duel', () => {
  const T0 = 1_000_000;

  it('counts points with streaks, resets the streak on a mistake and ends after a minute', () => {
    let s = startDuel(initialDuel(40), T0, kmhToMs);
    expect(s).toMatchObject({ faza: 'joc', secunde: 60, scor: 0, record: 40 });
    s = answerDuel(s, '   ', T0 + 1000, msToMmin);
    expect(s.raspunse).toBe(0);
    s = answerDuel(s, '12,5', T0 + 2000, msToMmin); // 2 s, no streak: 10 + 8
    expect(s).toMatchObject({ scor: 18, serie: 1, feedback: { corect: true, text: '+18 puncte' } });
    s = answerDuel(s, '150', T0 + 5000, cmsToKmh); // 3 s, streak 1: 10 + 7 + 2
    expect(s).toMatchObject({ scor: 37, serie: 2 });
    s = answerDuel(s, '7,5', T0 + 6000, kmhToMs);
    expect(s).toMatchObject({
      scor: 37,
      serie: 0,
      corecte: 2,
      raspunse: 3,
      feedback: { corect: false, text: '750 cm/s = 27 km/h' },
    });
    s = answerDuel(s, '12,5', T0 + 7000, kmhToMs); // 1 s, streak 0 again: 10 + 9
    expect(s.scor).toBe(56);

    expect(tickDuel(s, T0 + 49_001).secunde).toBe(11);
    expect(tickDuel(s, T0 + 50_000).secunde).toBe(10);
    expect(tickDuel(s, T0 + 59_999).faza).toBe('joc');
    const end = tickDuel(s, T0 + 60_000);
    expect(end).toMatchObject({ faza: 'final', secunde: 0, record: 56, recordNou: true, intrebare: null });
    expect(answerDuel(end, '12,5', T0 + 60_500, kmhToMs)).toBe(end);
    expect(reviewLines(end)).toEqual(['750 cm/s = 27 km/h (ai scris 7,5)']);
  });

  it('keeps the best score when beaten or equalled, and starts again clean', () => {
    let s = startDuel(initialDuel(18), T0, kmhToMs);
    s = answerDuel(s, '12,5', T0 + 2000, kmhToMs);
    const tie = tickDuel(s, T0 + 60_000);
    expect(tie).toMatchObject({ scor: 18, record: 18, recordNou: false });
    const again = startDuel(tie, T0 + 70_000, msToMmin);
    expect(again).toMatchObject({
      scor: 0,
      serie: 0,
      corecte: 0,
      raspunse: 0,
      gresite: [],
      feedback: null,
      record: 18,
    });
    expect(tickDuel(startDuel(initialDuel(0), T0, kmhToMs), T0 + 60_000).recordNou).toBe(false);
  });

  it('shows the last five wrong answers for review', () => {
    let s = startDuel(initialDuel(0), T0, kmhToMs);
    for (let i = 1; i <= 7; i++) s = answerDuel(s, String(i), T0 + i * 1000, kmhToMs);
    expect(reviewLines(tickDuel(s, T0 + 60_000))).toEqual(
      [3, 4, 5, 6, 7].map((i) => `45 km/h = 12,5 m/s (ai scris ${i})`),
    );
  });
});

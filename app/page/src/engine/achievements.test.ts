import { describe, expect, it } from 'vitest';
import { bestCleanRun, evaluateAchievements, reviewStreak } from './achievements';
import { computeMastery, type NotionState } from './mastery';
import { makeAttempt, useTimeZone } from './test-support';

// Bucharest changes its clocks on 29 March and 25 October 2026.
useTimeZone('Europe/Bucharest');

const attempt = (moment: string, clean: boolean, set_id = 'c/s') =>
  makeAttempt({ set_id, moment, corect: clean, greseala: clean ? null : 'valoare' });

const reviewOn = (local: Date) => attempt(local.toISOString(), true, 'recapitulare/x');

describe('reviewStreak', () => {
  it.each([
    ['days 1, 2, 3 and 5', [1, 2, 3, 5].map((d) => new Date(2026, 2, d, 18)), 3],
    ['two reviews on one day', [new Date(2026, 2, 1, 8), new Date(2026, 2, 1, 20), new Date(2026, 2, 2, 9)], 2],
    ['a week across the spring clock change', [25, 26, 27, 28, 29, 30, 31].map((d) => new Date(2026, 2, d, 0, 30)), 7],
    ['a week across the autumn clock change', [21, 22, 23, 24, 25, 26, 27].map((d) => new Date(2026, 9, d, 23, 30)), 7],
    ['none', [], 0],
  ])('%s', (_, days, streak) => {
    expect(reviewStreak(days.map(reviewOn))).toBe(streak);
  });

  it('counts only review attempts', () => {
    expect(reviewStreak([reviewOn(new Date(2026, 2, 1)), attempt(new Date(2026, 2, 2).toISOString(), true)])).toBe(1);
  });
});

describe('bestCleanRun', () => {
  it('is the longest run of clean successes in stored order', () => {
    const clean = (n: number) => Array.from({ length: n }, () => attempt('', true));
    const hinted = { ...attempt('', true), indicii: 1 };
    expect(bestCleanRun([...clean(3), hinted, ...clean(5), attempt('', false), ...clean(2)])).toBe(5);
  });
});

describe('evaluateAchievements', () => {
  const stage = (id: string, treapta: NotionState['treapta']): [string, NotionState] => [
    id,
    { ...computeMastery([], [id]).get(id)!, treapta },
  ];

  it('reports the six achievements in order with their progress', () => {
    const states = new Map([stage('a', 'stiuta'), stage('b', 'noua'), stage('c', 'stiuta'), stage('d', 'stapanita')]);
    const attempts = Array.from({ length: 12 }, () => attempt('', true));
    const chapters = [
      { id: 'c1', notiuni: ['a', 'b'] },
      { id: 'c2', notiuni: ['c', 'd'] },
      { id: 'c3', notiuni: [] },
    ];
    const result = evaluateAchievements(states, attempts, chapters, 0.5625);
    expect(result.map((a) => [a.id, a.indeplinita, a.progres])).toEqual([
      ['prima-stiuta', true, '3 știute'],
      ['prima-stapanita', true, '1 stăpânite'],
      ['zece-la-rand', true, 'cel mai bun șir: 10 din 10'],
      ['recapitulare-7-zile', false, '0 din 7 zile'],
      ['capitol-stiut', true, '2 din 2'],
      ['olimpiada-50', true, '56%'],
    ]);
    expect(result[0]).toEqual({
      id: 'prima-stiuta',
      titlu: 'Prima noțiune știută',
      descriere: 'Ai rezolvat corect, fără indicii, cel puțin 80% din încercările la o noțiune.',
      indeplinita: true,
      progres: '3 știute',
    });
  });

  it('starts with nothing fulfilled, and "0" for a course without chapters', () => {
    const none = evaluateAchievements(new Map(), [], [], 0);
    expect(none.every((a) => !a.indeplinita)).toBe(true);
    expect(none.map((a) => a.progres)).toEqual([
      '0 știute',
      '0 stăpânite',
      'cel mai bun șir: 0 din 10',
      '0 din 7 zile',
      '0',
      '0%',
    ]);
    // The best chapter is the first among equals; an empty chapter never counts as whole.
    const chapters = [
      { id: 'gol', notiuni: [] },
      { id: 'c', notiuni: ['a'] },
    ];
    const empty = evaluateAchievements(new Map([stage('a', 'noua')]), [], chapters, 0.499);
    expect(empty[4]).toMatchObject({ indeplinita: false, progres: '0 din 0' });
    expect(empty[5]).toMatchObject({ indeplinita: false, progres: '50%' });
  });
});

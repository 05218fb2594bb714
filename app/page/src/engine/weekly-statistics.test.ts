import { describe, expect, it } from 'vitest';
import type { Capitol } from '../records';
import { computeMastery, olympiadReadiness } from './mastery';
import { makeAttempt } from './test-support';
import { WEEK_MS, weeklyStatistics } from './weekly-statistics';

const NOW = Date.parse('2026-03-09T10:00:00.000Z');
const at = (msBefore: number) => new Date(NOW - msBefore).toISOString();

const CHAPTERS: Capitol[] = [
  {
    id: 'c1',
    titlu: 'Mișcarea',
    clasa: 6,
    lectii: [],
    notiuni: [
      { id: 'viteza', nume: 'Viteza', frecventa_olimpiada: 3 },
      { id: 'unitati', nume: 'Unități', frecventa_olimpiada: 1 },
    ],
  },
  { id: 'c2', titlu: 'Forțe', clasa: 7, lectii: [], notiuni: [{ id: 'forta', nume: 'Forța', frecventa_olimpiada: 2 }] },
];
const NOTION_IDS = CHAPTERS.flatMap((c) => c.notiuni.map((n) => n.id));

function statistics(attempts: ReturnType<typeof makeAttempt>[]): string[] {
  const stari = computeMastery(attempts, NOTION_IDS);
  const pregatire = olympiadReadiness(
    stari,
    CHAPTERS.flatMap((c) => c.notiuni),
  );
  return weeklyStatistics({ capitole: CHAPTERS, stari, pregatire, incercari: attempts }, NOW).split('\n');
}

describe('weekly statistics', () => {
  it('without attempts: nothing this week, readiness 0% and every notion new', () => {
    expect(statistics([])).toEqual([
      'În ultimele 7 zile: 0 încercări, 0 corecte.',
      'Pregătire pentru olimpiadă: 0%.',
      'Viteza: Nouă, 0 încercări, 0% reușite, timp mediu –',
      'Unități: Nouă, 0 încercări, 0% reușite, timp mediu –',
      'Forța: Nouă, 0 încercări, 0% reușite, timp mediu –',
    ]);
  });

  it.each([
    { what: 'just inside the week', before: WEEK_MS, counted: 1 },
    { what: 'one millisecond too old', before: WEEK_MS + 1, counted: 0 },
    { what: 'this very moment', before: 0, counted: 1 },
    { what: 'stamped after now', before: -1000, counted: 0 },
  ])('an attempt $what counts $counted', ({ before, counted }) => {
    expect(statistics([makeAttempt({ notiuni: ['forta'], moment: at(before) })])[0]).toBe(
      `În ultimele 7 zile: ${counted} încercări, ${counted} corecte.`,
    );
  });

  it('never counts an attempt without a stamp, but its notion still does', () => {
    const lines = statistics([makeAttempt({ notiuni: ['forta'], moment: '' })]);
    expect(lines[0]).toBe('În ultimele 7 zile: 0 încercări, 0 corecte.');
    expect(lines[4]).toBe('Forța: În lucru, 1 încercări, 100% reușite, timp mediu 1 s');
  });

  it('counts the right ones, and lists the mistakes in category order, leaving out zeros', () => {
    const wrong = (greseala: string, ms: number) =>
      makeAttempt({ notiuni: ['viteza'], corect: false, greseala, moment: at(ms) });
    const lines = statistics([
      makeAttempt({ notiuni: ['viteza'], timp_ms: 12_400, moment: at(5000) }),
      makeAttempt({ notiuni: ['viteza'], timp_ms: 15_600, moment: at(4000) }),
      wrong('valoare', 3000),
      wrong('unitate', 2000),
      wrong('unitate', 1000),
      makeAttempt({ notiuni: ['viteza'], corect: true, indicii: 1, moment: at(WEEK_MS * 2) }),
    ]);
    expect(lines[0]).toBe('În ultimele 7 zile: 5 încercări, 2 corecte.');
    // Clean successes 2 of 6 (the hinted answer is not clean); times 12.4 s and 15.6 s.
    expect(lines[2]).toBe('Viteza: În lucru, 6 încercări, 33% reușite, timp mediu 14 s, greșeli: Unități 2, Calcul 1');
    expect(lines[3]).toBe('Unități: Nouă, 0 încercări, 0% reușite, timp mediu –');
  });

  it('rounds the readiness', () => {
    // Four clean successes make "Viteza" known (weight 3 of 6): 3 × 0.75 ÷ 6 = 37.5 %.
    const known = Array.from({ length: 4 }, (_, i) => makeAttempt({ notiuni: ['viteza'], moment: at(10_000 - i) }));
    const lines = statistics(known);
    expect(lines[1]).toBe('Pregătire pentru olimpiadă: 38%.');
    expect(lines[2]).toBe('Viteza: Știută, 4 încercări, 100% reușite, timp mediu 1 s');
  });
});

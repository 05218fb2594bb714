import { describe, expect, it } from 'vitest';
import type { Incercare, Notiune } from '../records';
import { localDay } from './calendar';
import type { Exercise } from './exercise-set';
import { computeMastery, olympiadReadiness, pickReviewExercises, selectDailyReview, type NotionState } from './mastery';
import type { CourseExercise } from './session';
import { makeAttempt, useTimeZone } from './test-support';

// Bucharest changes its clocks on 29 March and 25 October 2026.
useTimeZone('Europe/Bucharest');

type Outcome = 'curat' | 'gresit' | 'indiciu' | 'rezolvare';

/** A local time: day d of March 2026 (days past 31 roll into April and on), at the given hour. */
const at = (day: number, hour = 10, month = 2) => new Date(2026, month, day, hour);

interface AttemptOptions {
  review?: boolean;
  notiuni?: string[];
  ms?: number;
  greseala?: string;
}

function attempt(when: Date, outcome: Outcome, options: AttemptOptions = {}): Incercare {
  return makeAttempt({
    set_id: options.review ? `recapitulare/${localDay(when)}` : '01-miscare/viteza',
    notiuni: options.notiuni ?? ['v'],
    corect: outcome !== 'gresit',
    timp_ms: options.ms ?? 1000,
    indicii: outcome === 'indiciu' ? 1 : 0,
    a_vazut_rezolvarea: outcome === 'rezolvare',
    greseala: outcome === 'gresit' ? (options.greseala ?? 'valoare') : null,
    moment: when.toISOString(),
  });
}

/** Learning attempts an hour apart on day `day`. */
function learning(outcomes: Outcome[], day = 1, month = 2): Incercare[] {
  return outcomes.map((o, i) => attempt(at(day, 8 + i * 0.25, month), o));
}

const state = (attempts: Incercare[], id = 'v'): NotionState => computeMastery(attempts, [id]).get(id)!;
const dueDay = (s: NotionState) => (s.scadenta === null ? null : localDay(s.scadenta));

describe('computeMastery: learning', () => {
  it('runs in the Bucharest time zone', () => {
    expect(new Date(2026, 2, 28, 12).getTimezoneOffset()).toBe(-120);
    expect(new Date(2026, 2, 30, 12).getTimezoneOffset()).toBe(-180);
  });

  it('starts every given notion as new with zeroed statistics', () => {
    expect(computeMastery([], ['a'])).toEqual(
      new Map([
        [
          'a',
          {
            id: 'a',
            treapta: 'noua',
            etapa: 0,
            scadenta: null,
            total: 0,
            reusite: 0,
            procent: 0,
            timpMediu: null,
            timpi: [],
            greseli: { unitati: 0, transformari: 0, semn: 0, tipica: 0, calcul: 0, rationament: 0 },
          },
        ],
      ]),
    );
  });

  it.each([
    ['three clean successes are not enough', ['curat', 'curat', 'curat'], 'in-lucru'],
    ['four clean successes make it known', ['curat', 'curat', 'curat', 'curat'], 'stiuta'],
    ['3 of 4 clean is under 80 %', ['curat', 'curat', 'gresit', 'curat'], 'in-lucru'],
    ['4 of 5 clean is exactly 80 %', ['curat', 'curat', 'gresit', 'curat', 'curat'], 'stiuta'],
    ['a hint is not a clean success', ['curat', 'curat', 'curat', 'indiciu'], 'in-lucru'],
    ['seeing the solution is not a clean success', ['curat', 'curat', 'curat', 'rezolvare'], 'in-lucru'],
    ['only the last 10 count', [...Array(10).fill('gresit'), ...Array(8).fill('curat')], 'stiuta'],
    ['7 of the last 10 are not enough', [...Array(10).fill('gresit'), ...Array(7).fill('curat')], 'in-lucru'],
  ] as [string, Outcome[], string][])('%s', (_, outcomes, treapta) => {
    expect(state(learning(outcomes)).treapta).toBe(treapta);
  });

  it('becomes known at the fourth success and is due the next day', () => {
    const s = state(learning(['curat', 'curat', 'curat', 'curat'], 9));
    expect(s).toMatchObject({ treapta: 'stiuta', etapa: 0, total: 4, reusite: 4, procent: 1 });
    expect(dueDay(s)).toBe('2026-03-10');
  });

  it('keeps statistics: clean times, mistakes by category, share of the window', () => {
    const s = state([
      attempt(at(1, 8), 'curat', { ms: 1000 }),
      attempt(at(1, 9), 'gresit', { greseala: 'transformare' }),
      attempt(at(1, 10), 'gresit', { greseala: 'varianta-2' }),
      attempt(at(1, 11), 'indiciu'),
      attempt(at(1, 12), 'curat', { ms: 2001 }),
    ]);
    expect(s).toMatchObject({ total: 5, reusite: 2, procent: 0.4, timpMediu: 1501 });
    expect(s.timpi.map((t) => t.ms)).toEqual([1000, 2001]);
    expect(s.greseli).toMatchObject({ transformari: 1, rationament: 1, calcul: 0 });
  });

  it('sorts attempts by their stamp, with a missing stamp first', () => {
    const attempts = learning(['curat', 'curat', 'curat', 'curat']);
    const failed = { ...attempt(at(1, 6), 'gresit'), moment: '' };
    // Stored last but stamped first: 4 of 5 clean, known.
    expect(state([...attempts.reverse(), failed]).treapta).toBe('stiuta');
  });

  it('keeps a state for a notion that is not in the chapter index, after the given ones', () => {
    const states = computeMastery([attempt(at(1), 'curat', { notiuni: ['strain', 'a'] })], ['a', 'b']);
    expect([...states.keys()]).toEqual(['a', 'b', 'strain']);
    const twice = computeMastery([attempt(at(1), 'curat', { notiuni: ['a', 'a'] })], ['a']);
    expect(twice.get('a')).toMatchObject({ total: 1, reusite: 1 });
    expect(states.get('strain')).toMatchObject({ treapta: 'in-lucru', total: 1 });
  });
});

describe('computeMastery: reviews', () => {
  // Known at 10:00+ on 1 March 2026 (day 0).
  const known = learning(['curat', 'curat', 'curat', 'curat'], 1);
  const review = (day: number, outcome: Outcome = 'curat', month = 2) =>
    attempt(at(day, 17, month), outcome, { review: true });

  it('ignores ordinary practice of a known notion, right or wrong', () => {
    const s = state([...known, attempt(at(2, 9), 'gresit'), attempt(at(2, 10), 'gresit'), attempt(at(3), 'curat')]);
    expect(s).toMatchObject({ treapta: 'stiuta', etapa: 0, total: 7 });
    expect(dueDay(s)).toBe('2026-03-02');
  });

  it('ignores a review before the due day, but counts it', () => {
    const early = state([...known, attempt(at(1, 23), 'gresit', { review: true })]);
    expect(early).toMatchObject({ treapta: 'stiuta', etapa: 0, total: 5 });
    const onTime = state([...known, review(2)]);
    expect(onTime.etapa).toBe(1);
    expect(dueDay(onTime)).toBe('2026-03-04');
  });

  it('masters a notion reviewed on days 1, 3, 7 and 21, next due on day 81', () => {
    const reviews = [review(2), review(4), review(8)];
    const s3 = state([...known, ...reviews]);
    expect(s3).toMatchObject({ treapta: 'stiuta', etapa: 3 });
    expect(dueDay(s3)).toBe('2026-03-22');
    const mastered = state([...known, ...reviews, review(22)]);
    expect(mastered).toMatchObject({ treapta: 'stapanita', etapa: 4 });
    expect(dueDay(mastered)).toBe(localDay(at(1 + 81)));
    expect(dueDay(mastered)).toBe('2026-05-21');

    const failed = state([...known, ...reviews, review(22), review(21, 'gresit', 4)]);
    expect(failed).toMatchObject({ treapta: 'stiuta', etapa: 0 });
    expect(dueDay(failed)).toBe('2026-05-22');
  });

  it('sends a known notion back to learning after a failed review, with an empty window', () => {
    const attempts = [...known, review(2, 'indiciu')];
    expect(state(attempts)).toMatchObject({ treapta: 'in-lucru', etapa: 0, scadenta: null });
    const again = (n: number) => learning(Array(n).fill('curat'), 3);
    expect(state([...attempts, ...again(3)]).treapta).toBe('in-lucru');
    expect(state([...attempts, ...again(4)]).treapta).toBe('stiuta');
  });

  it.each([
    // Spring forward: 24 h after 23:30 on 28 March is already 30 March.
    ['spring', new Date(2026, 2, 28, 23, 30), '2026-03-29'],
    // Fall back: 24 h after 00:30 on 25 October is still 25 October.
    ['autumn', new Date(2026, 9, 25, 0, 30), '2026-10-26'],
  ])('keeps due days on the calendar across the %s clock change', (_, when, due) => {
    const becameKnown = ['curat', 'curat', 'curat', 'curat'].map((o, i) =>
      attempt(new Date(when.getTime() - (3 - i) * 60_000), o as Outcome),
    );
    const s = state(becameKnown);
    expect(dueDay(s)).toBe(due);
    // A review later the same day is early and changes nothing.
    const sameDay = new Date(when.getFullYear(), when.getMonth(), when.getDate(), 23, 50);
    expect(state([...becameKnown, attempt(sameDay, 'gresit', { review: true })]).treapta).toBe('stiuta');
    const states = computeMastery(becameKnown, ['v']);
    expect(selectDailyReview(states, sameDay, null).scadente).toEqual([]);
    expect(selectDailyReview(states, new Date(`${due}T00:05`), null).scadente).toEqual(['v']);
  });
});

describe('selectDailyReview', () => {
  const make = (id: string, treapta: NotionState['treapta'], extra: Partial<NotionState> = {}): NotionState => ({
    ...computeMastery([], [id]).get(id)!,
    treapta,
    ...extra,
  });
  const states = new Map(
    [
      make('due-yesterday', 'stiuta', { scadenta: at(8, 9).getTime() }),
      make('due-tonight', 'stapanita', { scadenta: at(9, 23).getTime() }),
      make('due-tomorrow', 'stiuta', { scadenta: at(10, 0).getTime() }),
      make('weak-1', 'in-lucru', { total: 5, procent: 0.4 }),
      make('weak-2', 'in-lucru', { total: 2, procent: 0 }),
      make('one-try', 'in-lucru', { total: 1, procent: 0 }),
      make('weak-3', 'in-lucru', { total: 3, procent: 0.5 }),
      make('weak-4', 'in-lucru', { total: 3, procent: 0.4 }),
      make('fine', 'in-lucru', { total: 3, procent: 0.6 }),
    ].map((s) => [s.id, s]),
  );

  it('lists due notions and the three weakest, and makes the review mandatory', () => {
    expect(selectDailyReview(states, at(9, 8), '2026-03-08')).toEqual({
      scadente: ['due-yesterday', 'due-tonight'],
      slabe: ['weak-2', 'weak-1', 'weak-4'],
      facutaAzi: false,
      obligatorie: true,
    });
  });

  it('is not mandatory when done today or when nothing is due or weak', () => {
    expect(selectDailyReview(states, at(9, 8), '2026-03-09')).toMatchObject({ facutaAzi: true, obligatorie: false });
    const calm = new Map([['x', make('x', 'stiuta', { scadenta: at(12).getTime() })]]);
    const nothing = { scadente: [], slabe: [], facutaAzi: false, obligatorie: false };
    expect(selectDailyReview(calm, at(9), null)).toEqual(nothing);
  });
});

describe('pickReviewExercises', () => {
  const course = (specs: [string, string[]][]): CourseExercise[] =>
    specs.map(([id, notiuni]) => ({ setId: 'c/s', ex: { id, notiuni } as unknown as Exercise }));
  const ids = (picked: CourseExercise[]) => picked.map((e) => e.ex.id);

  it('alternates between queues and never repeats an exercise', () => {
    const shared = course([
      ['a', ['x', 'y']],
      ['b', ['x', 'y']],
      ['c', ['x', 'y']],
      ['d', ['x', 'y']],
    ]);
    const picked = pickReviewExercises(['x', 'y'], shared, 8, 20260309);
    expect(new Set(ids(picked)).size).toBe(4);
    expect(picked).toHaveLength(4);
    expect(pickReviewExercises(['x', 'y'], shared, 8, 20260309)).toEqual(picked);
  });

  it('takes one per notion per pass and stops at the count', () => {
    const exercises = course([
      ['x1', ['x']],
      ['x2', ['x']],
      ['x3', ['x']],
      ['y1', ['y']],
      ['z1', ['z']],
    ]);
    const picked = ids(pickReviewExercises(['x', 'y', 'z'], exercises, 4, 7));
    expect(picked.slice(1, 3)).toEqual(['y1', 'z1']);
    expect(picked[0].startsWith('x') && picked[3].startsWith('x')).toBe(true);
    expect(ids(pickReviewExercises(['x'], exercises, 8, 7)).sort()).toEqual(['x1', 'x2', 'x3']);
    expect(pickReviewExercises(['fara-exercitii'], exercises, 8, 7)).toEqual([]);
  });

  it('treats exercises of different sets with the same id as different', () => {
    const twoSets: CourseExercise[] = [
      { setId: 'c/s1', ex: { id: 'e', notiuni: ['x'] } as unknown as Exercise },
      { setId: 'c/s2', ex: { id: 'e', notiuni: ['x'] } as unknown as Exercise },
    ];
    expect(pickReviewExercises(['x'], twoSets, 8, 1)).toHaveLength(2);
  });
});

describe('olympiadReadiness', () => {
  const notions: Notiune[] = [
    { id: 'a', nume: 'A', frecventa_olimpiada: 3 },
    { id: 'b', nume: 'B', frecventa_olimpiada: 1 },
  ];

  it('weights stages by olympiad frequency', () => {
    const knownA = learning(['curat', 'curat', 'curat', 'curat']).map((a) => ({ ...a, notiuni: ['a'] }));
    const states = computeMastery(knownA, ['a', 'b']);
    expect(olympiadReadiness(states, notions)).toBe(0.5625);
    expect(olympiadReadiness(new Map(), notions)).toBe(0);
    expect(olympiadReadiness(states, [{ id: 'a', nume: 'A', frecventa_olimpiada: 0 }])).toBe(0);
  });
});

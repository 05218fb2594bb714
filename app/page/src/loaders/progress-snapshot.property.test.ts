// The summary kept for the run, brought up to date answer by answer, must always give the snapshot
// that reading the whole history again gives: across answers, imports, day changes and a new course.
import fc from 'fast-check';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Capitol, Incercare, Realizare } from '../access';

const host = vi.hoisted(() => ({
  chapters: [] as Capitol[],
  attempts: [] as Incercare[],
  lastReview: null as string | null,
  unlocked: [] as Realizare[],
  historyReads: 0,
}));

// The preview's stand-in makes the host's compact history from the attempts.
const { historyColumns, setResults } = await vi.hoisted(() => import('../access/history-columns'));

vi.mock('../access', () => ({
  lista_capitole: async () => structuredClone(host.chapters),
  istoric_incercari: async () => (host.historyReads++, historyColumns(host.attempts)),
  setare_citeste: async () => host.lastReview,
  realizari_citeste: async () => structuredClone(host.unlocked),
  realizare_salveaza: async (id: string) => {
    host.unlocked.push({ id, deblocata: new Date().toISOString() });
  },
  salveaza_incercare: async (incercare: Incercare) => {
    host.attempts.push({ ...incercare, moment: new Date().toISOString() });
  },
  importa_progres: async (json: string) => {
    host.attempts = JSON.parse(json) as Incercare[];
  },
  lista_seturi: async () => ['s'],
  citeste_exercitii: async () => setFile,
  rezumat_set: async (setId: string) => setResults(host.attempts, setId),
  setare_scrie: async () => undefined,
  failureText: String,
  PreviewMode: true,
  invokeHostText: async () => '[]',
}));

const { currentProgressSnapshot, forgetProgressSummary, importProgress, loadProgressSnapshot } =
  await import('./progress-snapshot');
const { saveAttempt } = await import('./attempts');
const { grilaExercise, makeAttempt, useTimeZone } = await import('../engine/test-support');

useTimeZone('Europe/Bucharest');

const NOTIONS = ['viteza', 'timp', 'masa'];
const setFile = JSON.stringify({
  id: 's',
  titlu: 'S',
  exercitii: NOTIONS.map((n, i) => grilaExercise(`e${i}`, 'usor', [n])),
});
const chapter = (notions: string[]): Capitol => ({
  id: 'c1',
  titlu: 'Mișcarea',
  clasa: 6,
  lectii: [],
  notiuni: notions.map((id) => ({ id, nume: id, frecventa_olimpiada: 1 })),
});
const START = new Date(2026, 2, 9, 9).getTime();
const MINUTE = 60_000;

const answer = fc.record({
  notiune: fc.constantFrom(...NOTIONS, 'in-afara-cursului'),
  curat: fc.boolean(),
  recapitulare: fc.boolean(),
  minute: fc.integer({ min: 0, max: 600 }),
});
const step = fc.oneof(
  { weight: 8, arbitrary: answer.map((a) => ({ tip: 'raspuns' as const, ...a })) },
  {
    weight: 1,
    arbitrary: fc
      .array(fc.tuple(answer, fc.integer({ min: -20, max: 3 })), { maxLength: 30 })
      .map((rows) => ({ tip: 'import' as const, rows })),
  },
  { weight: 1, arbitrary: fc.integer({ min: 1, max: 15 }).map((zile) => ({ tip: 'zi' as const, zile })) },
  { weight: 1, arbitrary: fc.constant({ tip: 'curs' as const }) },
  { weight: 2, arbitrary: fc.constant({ tip: 'privire' as const }) },
);

function attemptOf(a: { notiune: string; curat: boolean; recapitulare: boolean }, moment: string): Incercare {
  return makeAttempt({
    set_id: a.recapitulare ? 'recapitulare/zi' : 'c1/s',
    notiuni: [a.notiune],
    corect: a.curat,
    greseala: a.curat ? null : 'varianta-1',
    moment,
  });
}

/** What must agree; unlock times are left out, since either reading may be the one that unlocks. */
const comparable = (s: Awaited<ReturnType<typeof loadProgressSnapshot>>) => ({
  ...s,
  exercitiiRecapitulare: s.exercitiiRecapitulare.map((e) => `${e.setId}/${e.ex.id}`),
  realizari: s.realizari.map(({ deblocata: _deblocata, ...rest }) => rest),
});

beforeAll(() => vi.useFakeTimers({ toFake: ['Date'] }));
afterAll(() => vi.useRealTimers());

describe('the progress kept for the run', () => {
  it('equals the snapshot read from scratch after any answers, imports, day changes and course changes', async () => {
    await fc.assert(
      fc.asyncProperty(fc.array(step, { maxLength: 40 }), async (steps) => {
        let now = START;
        vi.setSystemTime(now);
        host.chapters = [chapter(NOTIONS.slice(0, 2))];
        host.attempts = [];
        host.lastReview = null;
        host.unlocked = [];
        forgetProgressSummary();
        const agree = async () =>
          expect(comparable(await currentProgressSnapshot(now))).toEqual(comparable(await loadProgressSnapshot(now)));

        for (const s of steps) {
          if (s.tip === 'raspuns') {
            now += s.minute * MINUTE;
            vi.setSystemTime(now);
            const { moment: _moment, ...unstamped } = attemptOf(s, '');
            expect(await saveAttempt(unstamped)).toBeNull();
          } else if (s.tip === 'import') {
            const rows = s.rows.map(([a, days]) => attemptOf(a, new Date(now + days * 86_400_000).toISOString()));
            await importProgress(JSON.stringify(rows));
          } else if (s.tip === 'zi') {
            now += s.zile * 86_400_000;
            vi.setSystemTime(now);
          } else if (s.tip === 'curs') {
            host.chapters = [chapter(host.chapters[0].notiuni.length === 2 ? NOTIONS : NOTIONS.slice(0, 2))];
          } else {
            await agree();
          }
        }
        await agree();
      }),
      { numRuns: 150 },
    );
  });

  it('reads the whole history once while answers are only added', async () => {
    vi.setSystemTime(START);
    host.chapters = [chapter(NOTIONS)];
    host.attempts = [];
    forgetProgressSummary();
    host.historyReads = 0;
    await currentProgressSnapshot(START);
    for (let i = 0; i < 5; i++) {
      const { moment: _moment, ...unstamped } = attemptOf({ notiune: 'viteza', curat: true, recapitulare: false }, '');
      await saveAttempt(unstamped);
      expect((await currentProgressSnapshot(START)).stari.get('viteza')?.total).toBe(i + 1);
    }
    expect(host.historyReads).toBe(1);
  });
});

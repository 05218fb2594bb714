import fc from 'fast-check';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Incercare } from '../access';

const stored = vi.hoisted(() => ({ attempts: [] as Incercare[], preview: true }));
const { historyColumns } = await vi.hoisted(() => import('../access/history-columns'));
vi.mock('../access', () => ({
  get PreviewMode() {
    return stored.preview;
  },
  istoric_incercari: async () => historyColumns(stored.attempts),
  invokeHostText: async () => JSON.stringify(historyColumns(stored.attempts)),
}));

const { loadHistorySummary, SHORT_HISTORY_CHARS } = await import('./progress-history');
const historySummary = await import('./history-summary');
const { makeAttempt } = await import('../engine/test-support');
const { summariseColumns, summariseHistory } = await import('../engine/progress-snapshot-history');
const { masteryStates } = await import('../engine/mastery');

afterEach(() => vi.unstubAllGlobals());

describe('loadHistorySummary', () => {
  // A web view that will not start the worker must still get its progress.
  it.each([
    [
      'cannot be created',
      class {
        constructor() {
          throw new Error('SecurityError');
        }
      },
    ],
    [
      'fails to load',
      class {
        onerror: ((event: { preventDefault(): void }) => void) | null = null;
        postMessage() {
          setTimeout(() => this.onerror?.({ preventDefault: () => undefined }), 0);
        }
        terminate() {}
      },
    ],
  ])('summarises here when the worker %s', async (_case, FailingWorker) => {
    vi.stubGlobal('Worker', FailingWorker);
    stored.attempts = [makeAttempt({ notiuni: ['viteza'], moment: '2026-03-09T10:00:00.000Z' })];
    const summary = await loadHistorySummary(Promise.resolve(['viteza']));
    expect(summary.numar).toBe(1);
    expect(summary.mastery.trackers.get('viteza')?.state.total).toBe(1);
  });

  // A first lesson with no answers yet waits for the summary: a short history does not wait for a worker.
  it.each([
    ['here, ending the worker, when the history is short', 1, false],
    ['in the worker when the history is long', 2500, true],
  ])('summarises %s', async (_case, count, inWorker) => {
    const workers: { posted: number; ended: boolean }[] = [];
    vi.stubGlobal(
      'Worker',
      class {
        onmessage: ((event: { data: unknown }) => void) | null = null;
        state = { posted: 0, ended: false };
        constructor() {
          workers.push(this.state);
        }
        postMessage(request: { istoric: string; notiuni: string[] }) {
          this.state.posted += 1;
          const { summarise } = historySummary;
          setTimeout(() => this.onmessage?.({ data: summarise(request) }), 0);
        }
        terminate() {
          this.state.ended = true;
        }
      },
    );
    stored.preview = false;
    stored.attempts = Array.from({ length: count }, (_, i) =>
      makeAttempt({
        notiuni: ['viteza'],
        timp_ms: 20_000 + i * 37,
        moment: new Date(Date.UTC(2026, 2, 9) + i * 61_000).toISOString(),
      }),
    );
    try {
      const text = JSON.stringify(historyColumns(stored.attempts));
      expect(text.length < SHORT_HISTORY_CHARS).toBe(!inWorker);
      const summary = await loadHistorySummary(Promise.resolve(['viteza']));
      expect(summary.numar).toBe(count);
      expect(workers).toEqual([{ posted: inWorker ? 1 : 0, ended: true }]);
    } finally {
      stored.preview = true;
    }
  });
});

describe('the compact history', () => {
  // The same five attempts and the same answer are in the host's test of `istoric_incercari`.
  it("is what the host's store sends for the same attempts", () => {
    const at = (set_id: string, notiuni: string[], corect: boolean, indicii: number, a_vazut_rezolvarea: boolean) =>
      ({ set_id, notiuni, corect, indicii, a_vazut_rezolvarea }) as const;
    const attempts = [
      makeAttempt({ ...at('c/s', ['v', 't'], true, 0, false), timp_ms: 1000, moment: '2026-03-09T10:00:00.000Z' }),
      makeAttempt({
        ...at('recapitulare/2026-03-10', ['v', 't'], false, 1, false),
        greseala: 'unitate',
        timp_ms: 2000,
        moment: '2026-03-10T10:00:00.500Z',
      }),
      makeAttempt({ ...at('c/s', ['t'], true, 0, true), timp_ms: 3000, moment: '2026-03-09 11:00' }),
      makeAttempt({
        ...at('c/s', ['v', 't'], true, 0, false),
        greseala: 'semn',
        timp_ms: 4000,
        moment: '2026-03-09T09:00:00.000Z',
      }),
      makeAttempt({
        ...at('c/s', [], false, 0, false),
        greseala: 'unitate',
        timp_ms: 5000,
        moment: '2026-02-30T00:00:00.000Z',
      }),
    ];
    expect(historyColumns(attempts)).toEqual({
      notiuni: ['v', 't'],
      grupuri: [
        ['c/s', [0, 1]],
        ['recapitulare/2026-03-10', [0, 1]],
        ['c/s', [1]],
        ['c/s', []],
      ],
      greseli: ['unitate', 'semn'],
      cod: [6, 8, 23, 6, 26],
      greseala: [0, 1, 0, 2, 1],
      timp: [1000, 2000, 3000, 4000, 5000],
      moment: [1773050400000, 86400500, 0, -90000500, 0],
      momente: [
        [2, '2026-03-09 11:00'],
        [4, '2026-02-30T00:00:00.000Z'],
      ],
    });
  });

  const BASE = Date.UTC(2026, 2, 9, 8);
  const attempt = fc
    .record({
      set: fc.constantFrom('c/a', 'c/b', 'recapitulare/2026-03-10'),
      notiuni: fc.array(fc.constantFrom('v', 't', 'm', 'strain'), { maxLength: 3 }),
      corect: fc.boolean(),
      indicii: fc.constantFrom(0, 0, 1),
      vazut: fc.boolean(),
      greseala: fc.constantFrom(null, 'unitate', 'semn', 'varianta-1'),
      timp: fc.integer({ min: 0, max: 100_000 }),
      // Mostly in stored order, some out of it, some stamps not of the store's fixed form.
      ore: fc.integer({ min: -30, max: 300 }),
      ciudat: fc.constantFrom(null, null, null, null, null, null, '', '2026-03-09 11:00', 'nu e o dată'),
    })
    .map((a) =>
      makeAttempt({
        set_id: a.set,
        notiuni: a.notiuni,
        corect: a.corect,
        indicii: a.indicii,
        a_vazut_rezolvarea: a.vazut,
        greseala: a.greseala,
        timp_ms: a.timp,
        moment: a.ciudat ?? new Date(BASE + a.ore * 3_600_000).toISOString(),
      }),
    );
  const comparable = (s: ReturnType<typeof summariseHistory>) => ({
    stari: masteryStates(s.mastery),
    ultim: s.mastery.lastMoment,
    numar: s.numar,
    sirCurent: s.sirCurent,
    celMaiBunSir: s.celMaiBunSir,
    zile: [...s.zileRecapitulare].sort(),
  });

  it('summarises to what the attempts themselves summarise to', () => {
    fc.assert(
      fc.property(fc.array(attempt, { maxLength: 60 }), fc.boolean(), (attempts, sorted) => {
        const stored = sorted ? [...attempts].sort((a, b) => (a.moment < b.moment ? -1 : 1)) : attempts;
        const sent = JSON.parse(JSON.stringify(historyColumns(stored)));
        expect(comparable(summariseColumns(sent, ['v', 't']))).toEqual(
          comparable(summariseHistory(stored, ['v', 't'])),
        );
      }),
      { numRuns: 300 },
    );
  });
});

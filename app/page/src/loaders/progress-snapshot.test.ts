import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Capitol, Incercare, Realizare } from '../access';

const host = vi.hoisted(() => ({
  chapters: [] as Capitol[],
  attempts: [] as Incercare[],
  lastReview: null as string | null,
  unlocked: [] as Realizare[],
  sets: new Map<string, string[]>(),
  files: new Map<string, string>(),
  failSave: false,
  calls: [] as string[],
}));

const later = <T>(value: () => T) =>
  new Promise<T>((resolve, reject) =>
    setTimeout(() => {
      try {
        resolve(value());
      } catch (error) {
        reject(error);
      }
    }, 5),
  );

// The preview's stand-in makes the host's compact history from the attempts.
const { historyColumns } = await vi.hoisted(() => import('../access/history-columns'));

vi.mock('../access', () => ({
  lista_capitole: () => (host.calls.push('lista_capitole'), later(() => host.chapters)),
  istoric_incercari: () => (host.calls.push('istoric_incercari'), later(() => historyColumns(host.attempts))),
  setare_citeste: (cheie: string) => (host.calls.push(`setare_citeste ${cheie}`), later(() => host.lastReview)),
  realizari_citeste: () => (host.calls.push('realizari_citeste'), later(() => host.unlocked)),
  realizare_salveaza: (id: string) => {
    host.calls.push(`realizare_salveaza ${id}`);
    return later(() => {
      if (host.failSave) throw 'database is locked';
      host.calls.push(`salvat ${id}`);
    });
  },
  lista_seturi: (capitol: string) => {
    host.calls.push(`lista_seturi ${capitol}`);
    return later(() => host.sets.get(capitol) ?? []);
  },
  citeste_exercitii: (capitol: string, id: string) => later(() => host.files.get(`${capitol}/${id}`)!),
  rezumat_set: async () => ({ incercari: false, trecute: [], dupa_rezolvare: [] }),
  setare_scrie: async () => undefined,
}));

const { loadProgressSnapshot } = await import('./progress-snapshot');
const { grilaExercise, makeAttempt, useTimeZone } = await import('../engine/test-support');

useTimeZone('Europe/Bucharest');

const NOW = new Date(2026, 2, 9, 15).getTime();

const clean = (notion: string, day: number): Incercare =>
  makeAttempt({ set_id: 'c1/s', notiuni: [notion], moment: new Date(2026, 2, day, 10).toISOString() });

/** Four clean successes on 1 March: known, and overdue for review on 9 March. */
const knownOnMarch1 = (notion: string) => [1, 1, 1, 1].map((d) => clean(notion, d));

function setFile(exercises: [string, string[]][]): string {
  return JSON.stringify({
    id: 's',
    titlu: 'S',
    exercitii: exercises.map(([id, notiuni]) => grilaExercise(id, 'usor', notiuni)),
  });
}

beforeEach(() => {
  host.chapters = [
    {
      id: 'c1',
      titlu: 'Mișcarea',
      clasa: 6,
      lectii: [],
      notiuni: [
        { id: 'viteza', nume: 'Viteza', frecventa_olimpiada: 3 },
        { id: 'timp', nume: 'Timpul', frecventa_olimpiada: 1 },
      ],
    },
  ];
  host.attempts = [];
  host.lastReview = null;
  host.unlocked = [];
  host.sets = new Map([['c1', ['s']]]);
  host.files = new Map([
    [
      'c1/s',
      setFile([
        ['e1', ['viteza']],
        ['e2', ['viteza', 'timp']],
        ['e3', ['timp']],
      ]),
    ],
  ]);
  host.failSave = false;
  host.calls = [];
});

describe('loadProgressSnapshot', () => {
  it('fetches the chapters, the attempts and the last review day together', async () => {
    const pending = loadProgressSnapshot(NOW);
    expect(host.calls).toEqual(['lista_capitole', 'istoric_incercari', 'setare_citeste recapitulare_facuta']);
    const snapshot = await pending;
    expect([...snapshot.stari.keys()]).toEqual(['viteza', 'timp']);
    expect(snapshot.recapitulare.obligatorie).toBe(false);
    expect(snapshot.exercitiiRecapitulare).toEqual([]);
    expect(host.calls).not.toContain('lista_seturi c1');
    expect(snapshot.realizari.map((r) => r.deblocata)).toEqual([null, null, null, null, null, null]);
  });

  it("gathers today's review exercises when the review is mandatory", async () => {
    host.attempts = knownOnMarch1('viteza');
    const snapshot = await loadProgressSnapshot(NOW);
    expect(snapshot.recapitulare).toMatchObject({ scadente: ['viteza'], obligatorie: true });
    expect(snapshot.exercitiiRecapitulare.map((e) => `${e.setId}/${e.ex.id}`).sort()).toEqual(['c1/s/e1', 'c1/s/e2']);
    expect(snapshot.pregatire).toBe(0.5625);
  });

  it('is not mandatory when the due notions have no exercises, or when done today', async () => {
    host.attempts = knownOnMarch1('viteza');
    host.files.set('c1/s', setFile([['e3', ['timp']]]));
    const snapshot = await loadProgressSnapshot(NOW);
    expect(snapshot.recapitulare).toMatchObject({ scadente: ['viteza'], obligatorie: false });
    expect(snapshot.exercitiiRecapitulare).toEqual([]);

    host.lastReview = '2026-03-09';
    host.calls = [];
    expect((await loadProgressSnapshot(NOW)).recapitulare).toMatchObject({ facutaAzi: true, obligatorie: false });
    expect(host.calls).not.toContain('lista_seturi c1');
  });

  it('stores newly fulfilled achievements in order, waiting for each, and keeps old unlock times', async () => {
    host.attempts = [...knownOnMarch1('viteza'), ...knownOnMarch1('timp')];
    host.unlocked = [
      { id: 'prima-stiuta', deblocata: '2026-01-01T10:00:00.000Z' },
      { id: 'zece-la-rand', deblocata: '2026-02-01T10:00:00.000Z' },
    ];
    const snapshot = await loadProgressSnapshot(NOW);
    expect(host.calls.filter((c) => /realizare_salveaza|salvat/.test(c))).toEqual([
      'realizare_salveaza capitol-stiut',
      'salvat capitol-stiut',
      'realizare_salveaza olimpiada-50',
      'salvat olimpiada-50',
    ]);
    expect(snapshot.realizari.map((r) => [r.id, r.indeplinita, r.deblocata])).toEqual([
      ['prima-stiuta', true, '2026-01-01T10:00:00.000Z'],
      ['prima-stapanita', false, null],
      // no longer fulfilled, still unlocked
      ['zece-la-rand', false, '2026-02-01T10:00:00.000Z'],
      ['recapitulare-7-zile', false, null],
      ['capitol-stiut', true, new Date(NOW).toISOString()],
      ['olimpiada-50', true, new Date(NOW).toISOString()],
    ]);
  });

  it('fails as a whole when a host call, a set or an achievement save fails', async () => {
    host.attempts = knownOnMarch1('viteza');
    host.failSave = true;
    await expect(loadProgressSnapshot(NOW)).rejects.toBe('database is locked');

    host.failSave = false;
    host.files.set('c1/s', '{ nu e json');
    await expect(loadProgressSnapshot(NOW)).rejects.toThrow(
      'Exercițiile „c1/s”: Fișierul de exerciții nu e JSON valid',
    );
  });
});

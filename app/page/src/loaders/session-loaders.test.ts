import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Capitol, Incercare } from '../access';
import type { CourseExercise } from '../engine/session';

// A fake host: set files by "chapter/set", attempts in stored order, set lists by chapter.
const host = vi.hoisted(() => ({
  files: new Map<string, string>(),
  sets: new Map<string, string[]>(),
  attempts: [] as Incercare[],
  settings: new Map<string, string>(),
  failWrites: false,
  calls: [] as string[],
}));

vi.mock('../access', () => ({
  citeste_exercitii: async (capitol: string, id: string) => {
    host.calls.push(`citeste_exercitii ${capitol}/${id}`);
    const text = host.files.get(`${capitol}/${id}`);
    if (text === undefined) throw `Nu găsesc setul ${capitol}/${id}`;
    return text;
  },
  // The preview's stand-in computes what the host's store computes.
  rezumat_set: async (setId: string) => {
    host.calls.push(`rezumat_set ${setId}`);
    const { setResults } = await import('../access/history-columns');
    return setResults(host.attempts, setId);
  },
  lista_seturi: async (capitol: string) => {
    host.calls.push(`lista_seturi ${capitol}`);
    return host.sets.get(capitol) ?? [];
  },
  setare_scrie: async (cheie: string, valoare: string) => {
    host.calls.push(`setare_scrie ${cheie}`);
    if (host.failWrites) throw 'disc plin';
    host.settings.set(cheie, valoare);
  },
}));

const { grilaExercise, makeAttempt } = await import('../engine/test-support');
const loaders = await import('./session-loaders');
const { loadCourseExercises, loadSession, loadSetSession, recordReviewDone } = loaders;

const exercise = grilaExercise;

function setFile(titlu: string, exercises: object[]): string {
  return JSON.stringify({ id: 'x', titlu, exercitii: exercises });
}

const stored = (set_id: string, exercitiu_id: string, corect: boolean, a_vazut_rezolvarea = false) =>
  makeAttempt({ set_id, exercitiu_id, corect, a_vazut_rezolvarea });

const chapter = (id: string): Capitol => ({ id, titlu: id, clasa: 6, lectii: [], notiuni: [] });

beforeEach(() => {
  host.files.clear();
  host.sets.clear();
  host.attempts = [];
  host.settings.clear();
  host.failWrites = false;
  host.calls = [];
});

describe('loadSetSession', () => {
  it('orders the set by level and derives results from its own attempts only', async () => {
    const exercises = [exercise('g', 'greu'), exercise('u', 'usor'), exercise('m', 'mediu')];
    host.files.set('01-miscare/viteza', setFile('Viteza', exercises));
    host.attempts = [
      stored('01-miscare/viteza', 'u', true),
      stored('01-miscare/viteza', 'g', true, true),
      stored('01-miscare/alt-set', 'm', true),
      stored('01-miscare/viteza', 'sters-din-fisier', true),
    ];
    const session = await loadSetSession('01-miscare', 'viteza');
    expect(session.setId).toBe('01-miscare/viteza');
    expect(session.titlu).toBe('Viteza');
    expect(session.exercitii.map((e) => e.id)).toEqual(['u', 'm', 'g']);
    expect([...session.rezultate]).toEqual([
      ['u', 'trecut'],
      ['g', 'dupa-rezolvare'],
    ]);
    expect(session.recapitulare || session.test).toBe(false);
  });

  it('fails with the validation message or the host text', async () => {
    host.files.set('c/rau', setFile('   ', []));
    await expect(loadSetSession('c', 'rau')).rejects.toThrow(
      'Setul trebuie să aibă „id”, „titlu” și lista „exercitii”.',
    );
    await expect(loadSetSession('c', 'lipsa')).rejects.toBe('Nu găsesc setul c/lipsa');
  });
});

describe('loadSession', () => {
  const picked: CourseExercise[] = [
    { setId: 'c1/s1', ex: exercise('b', 'greu') as never },
    { setId: 'c2/s1', ex: exercise('a', 'usor') as never },
  ];
  const now = new Date(2026, 2, 9, 23, 30).getTime();

  it('builds a level test with course-wide ids in the request order and no results', async () => {
    const session = await loadSession({ tip: 'test', exercitii: picked }, now);
    expect(session).toMatchObject({
      setId: `test-nivel/${now}`,
      titlu: 'Test de nivel',
      test: true,
      recapitulare: false,
    });
    expect(session.exercitii.map((e) => e.id)).toEqual(['c1/s1/b', 'c2/s1/a']);
    expect(session.rezultate.size).toBe(0);
    expect(picked[0].ex.id).toBe('b');
  });

  it("restores today's review results under the local day's set id", async () => {
    host.attempts = [
      stored('recapitulare/2026-03-09', 'c1/s1/b', true),
      stored('recapitulare/2026-03-08', 'c2/s1/a', true),
    ];
    const session = await loadSession({ tip: 'recapitulare', exercitii: picked }, now);
    expect(session).toMatchObject({
      setId: 'recapitulare/2026-03-09',
      titlu: 'Recapitularea de azi',
      recapitulare: true,
    });
    expect([...session.rezultate]).toEqual([['c1/s1/b', 'trecut']]);
  });

  it('loads a set request like a set session', async () => {
    host.files.set('c/s', setFile('S', [exercise('e', 'usor')]));
    expect((await loadSession({ tip: 'set', capitol: 'c', id: 's' })).setId).toBe('c/s');
  });
});

describe('loadCourseExercises', () => {
  it('walks chapters and their sets in order, keeping file order, one fetch after another', async () => {
    host.sets.set('c1', ['s1', 's2']);
    host.sets.set('c2', ['s1']);
    host.files.set('c1/s1', setFile('A', [exercise('g', 'greu'), exercise('u', 'usor')]));
    host.files.set('c1/s2', setFile('B', []));
    host.files.set('c2/s1', setFile('C', [exercise('m', 'mediu')]));
    const all = await loadCourseExercises([chapter('c1'), chapter('c2')]);
    expect(all.map((e) => `${e.setId}/${e.ex.id}`)).toEqual(['c1/s1/g', 'c1/s1/u', 'c2/s1/m']);
    expect(host.calls).toEqual([
      'lista_seturi c1',
      'citeste_exercitii c1/s1',
      'citeste_exercitii c1/s2',
      'lista_seturi c2',
      'citeste_exercitii c2/s1',
    ]);
  });

  it('fails as a whole at the first broken set, naming it', async () => {
    host.sets.set('c1', ['bun', 'rau', 'nevazut']);
    host.files.set('c1/bun', setFile('A', [exercise('e', 'usor')]));
    host.files.set('c1/rau', setFile('B', [exercise('e', 'usor', [])]));
    await expect(loadCourseExercises([chapter('c1')])).rejects.toThrow(
      'Exercițiile „c1/rau”: Exercițiul „e”: lipsesc noțiunile.',
    );
    expect(host.calls).not.toContain('citeste_exercitii c1/nevazut');
  });
});

describe('recordReviewDone', () => {
  it("writes today's local date and ignores a failed write", async () => {
    await recordReviewDone(new Date(2026, 0, 5, 0, 10).getTime());
    expect(host.settings.get('recapitulare_facuta')).toBe('2026-01-05');
    host.failWrites = true;
    await expect(recordReviewDone()).resolves.toBeUndefined();
  });
});

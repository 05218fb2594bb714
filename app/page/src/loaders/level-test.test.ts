import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { LevelTestResult } from '../engine/level-test';
import type { ExerciseSession } from '../engine/session';

// A fake host: settings by key, a course without lessons, and a switch that fails writes.
const host = vi.hoisted(() => ({
  settings: new Map<string, string>(),
  failWrites: false,
  calls: [] as string[],
}));

vi.mock('../access', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../access')>()),
  lista_capitole: async () => [],
  setare_scrie: async (cheie: string, valoare: string) => {
    host.calls.push(`setare_scrie ${cheie}`);
    if (host.failWrites) throw 'disc plin';
    host.settings.set(cheie, valoare);
  },
}));

const { finishLevelTest, saveLevelTestResult } = await import('./level-test');

const result = (zi: string): LevelTestResult => ({ zi, stiute: [], deLucrat: [], lectie: null });
const storedDay = () => (JSON.parse(host.settings.get('test_nivel')!) as LevelTestResult).zi;

beforeEach(() => {
  host.settings.clear();
  host.failWrites = false;
  host.calls.length = 0;
});

describe('saveLevelTestResult', () => {
  it('writes once per session id, and again after a failed write', async () => {
    host.failWrites = true;
    await expect(saveLevelTestResult('test-nivel/1', result('1'))).rejects.toBe('disc plin');
    host.failWrites = false;
    await Promise.all([
      saveLevelTestResult('test-nivel/1', result('2')),
      saveLevelTestResult('test-nivel/1', result('3')),
    ]);
    await saveLevelTestResult('test-nivel/1', result('4'));
    expect(storedDay()).toBe('2');
    expect(host.calls.filter((c) => c === 'setare_scrie test_nivel')).toHaveLength(2);
    await saveLevelTestResult('test-nivel/2', result('b'));
    expect(storedDay()).toBe('b');
  });
});

describe('finishLevelTest', () => {
  const session: ExerciseSession = {
    setId: 'test-nivel/9',
    titlu: 'Test de nivel',
    exercitii: [],
    rezultate: new Map(),
    recapitulare: false,
    test: true,
  };

  it('reports a failed save in words, and stores the day once it succeeds', async () => {
    host.failWrites = true;
    expect(await finishLevelTest(session)).toBe('Rezultatul testului nu s-a putut salva: disc plin');
    host.failWrites = false;
    expect(await finishLevelTest(session, new Date(2026, 2, 9, 12).getTime())).toBeNull();
    expect(storedDay()).toBe('2026-03-09');
  });
});

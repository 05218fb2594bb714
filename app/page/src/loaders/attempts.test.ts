import { describe, expect, it, vi } from 'vitest';
import { makeAttempt } from '../engine/test-support';

const host = vi.hoisted(() => ({ failure: null as unknown, stored: [] as unknown[] }));

vi.mock('../access', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../access')>()),
  salveaza_incercare: async (incercare: unknown) => {
    if (host.failure !== null) throw host.failure;
    host.stored.push(incercare);
  },
}));

const { saveAttempt } = await import('./attempts');

describe('saveAttempt', () => {
  it('reports a failed save in words, host texts and errors alike, and nothing once it is stored', async () => {
    const { moment: _moment, ...attempt } = makeAttempt();
    host.failure = 'Baza de date e blocată.';
    expect(await saveAttempt(attempt)).toBe('Încercarea nu s-a putut salva: Baza de date e blocată.');
    host.failure = new Error('Disc plin.');
    expect(await saveAttempt(attempt)).toBe('Încercarea nu s-a putut salva: Disc plin.');
    expect(host.stored).toEqual([]);
    host.failure = null;
    expect(await saveAttempt(attempt)).toBeNull();
    expect(host.stored).toEqual([attempt]);
  });
});

import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Incercare } from '../access';

const stored = vi.hoisted(() => ({ attempts: [] as Incercare[] }));
vi.mock('../access', () => ({
  PreviewMode: true,
  toate_incercarile: async () => stored.attempts,
  invokeHostText: async () => JSON.stringify(stored.attempts),
}));

const { loadHistorySummary } = await import('./progress-history');
const { makeAttempt } = await import('../engine/test-support');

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
});

import { cleanup, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { realizare_salveaza } from '../../access';
import { closeExercises } from '../../engine/exercise-mode';
import { forgetProgressSummary } from '../../loaders/progress-snapshot';
import { CHAPTERS, passedAttempt, storeAttempts } from '../test-fixtures';
import { ProgressScreen } from './ProgressScreen';

vi.setConfig({ testTimeout: 30_000 });

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return {
    ...actual,
    lista_capitole: vi.fn(async () => CHAPTERS),
    // A course without sets: a due notion makes no review.
    lista_seturi: vi.fn(async () => []),
    realizare_salveaza: vi.fn(actual.realizare_salveaza),
  };
});

beforeEach(() => {
  localStorage.clear();
  forgetProgressSummary();
});
afterEach(cleanup);

/** Four clean answers on n1: it becomes known, and with it the whole of chapter c1. */
const known = () =>
  Array.from({ length: 4 }, (_, i) => ({
    ...passedAttempt('c1/set', `e${i}`),
    moment: `2026-03-0${i + 1}T10:00:00.000Z`,
  }));

describe('progress screen', () => {
  it('shows only the error when storing a newly fulfilled achievement fails', async () => {
    vi.mocked(realizare_salveaza).mockRejectedValueOnce('Baza de date e ocupată.');
    storeAttempts(known());
    render(() => <ProgressScreen />);
    expect(await screen.findByText('Progresul nu s-a putut încărca: Baza de date e ocupată.')).toBeTruthy();
    expect(screen.queryByRole('table')).toBeNull();
  });

  it('reloads when the exercise window closes, and stores what became fulfilled then', async () => {
    render(() => <ProgressScreen />);
    expect((await screen.findAllByText('Blocată.', { exact: false })).length).toBe(6);
    expect(localStorage.getItem('realizari')).toBeNull();
    storeAttempts(known());
    forgetProgressSummary();
    closeExercises();
    await waitFor(() =>
      expect(document.querySelector('.realizare.obtinuta .stare-realizare')?.textContent).toMatch(
        /^Obținută\. Obținută pe \d+ \p{L}+$/u,
      ),
    );
    expect(JSON.parse(localStorage.getItem('realizari')!).map((r: { id: string }) => r.id)).toEqual([
      'prima-stiuta',
      'capitol-stiut',
    ]);
  });
});

import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { lessonJumpRequest } from '../shell/lesson-jump';
import { LevelTestCard } from './LevelTestCard';
import { CHAPTERS } from '../test-fixtures';

// The first render loads KaTeX and marked, which is slow on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return { ...actual, lista_capitole: vi.fn(async () => CHAPTERS) };
});

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe('level-test card', () => {
  it('invites until skipped; a skipped test stays invited off the lessons', async () => {
    render(() => <LevelTestCard compact />);
    fireEvent.click(await screen.findByRole('button', { name: 'Sari peste' }));
    expect(screen.queryByText('Test de nivel')).toBeNull();
    expect(localStorage.getItem('test_nivel_sarit')).toBe('1');
    cleanup();

    render(() => <LevelTestCard compact />);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.queryByText('Test de nivel')).toBeNull();
    cleanup();

    render(() => <LevelTestCard />);
    expect(await screen.findByRole('button', { name: 'Începe testul' })).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Sari peste' })).toBeNull();
  });

  it('shows the stored result with names and the lesson to start with', async () => {
    localStorage.setItem(
      'test_nivel',
      JSON.stringify({
        zi: '2026-03-09',
        stiute: ['n2', 'vechi'],
        deLucrat: ['n1'],
        lectie: { capitol: 'c1', fisier: '01.md', titlu: 'Unități. Introducere' },
      }),
    );
    render(() => <LevelTestCard />);
    expect(await screen.findByText('Știi: Forța, vechi.')).toBeTruthy();
    expect(screen.getByText('De lucrat: Unități de măsură.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Începe cu „Unități”' }));
    expect(lessonJumpRequest().lectie).toEqual({ capitol: 'c1', fisier: '01.md' });
    expect(screen.getByRole('button', { name: 'Refă testul' })).toBeTruthy();
  });

  it('says "nimic" with nothing to work on, offers no lesson, and never shows a result when compact', async () => {
    localStorage.setItem('test_nivel', JSON.stringify({ zi: '2026-03-09', stiute: [], deLucrat: [], lectie: null }));
    render(() => <LevelTestCard />);
    expect(await screen.findByText('De lucrat: nimic.')).toBeTruthy();
    expect(screen.getByText('Știi: încă nimic din capitol.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /Începe cu/ })).toBeNull();
    cleanup();
    render(() => <LevelTestCard compact />);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.body.textContent).toBe('');
  });
});

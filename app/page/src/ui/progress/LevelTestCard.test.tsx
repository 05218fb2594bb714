import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { closeExercises } from '../../engine/exercise-mode';
import { lessonJumpRequest } from '../shell/lesson-jump';
import { LevelTestCard, durationText } from './LevelTestCard';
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
  it('announces a result stored while it is on screen, not the one it first shows', async () => {
    const store = (stiute: string[]) =>
      localStorage.setItem('test_nivel', JSON.stringify({ zi: '2026-03-09', stiute, deLucrat: ['n1'], lectie: null }));
    store([]);
    render(() => <LevelTestCard />);
    expect(await screen.findByText('Scor: 0 din 1 noțiuni știute.')).toBeTruthy();
    const region = screen.getByTestId('anunturi');
    expect(region.getAttribute('aria-live')).toBe('polite');
    expect(region.children).toHaveLength(0);
    store(['n2']);
    closeExercises();
    expect(await screen.findByText('Scor: 1 din 2 noțiuni știute.', { selector: '.scor-test' })).toBeTruthy();
    expect([...region.children].map((child) => child.textContent?.trim())).toEqual([
      'Rezultatul testului de nivel. Scor: 1 din 2 noțiuni știute.',
    ]);
  });

  it('invites until skipped; a skipped test stays invited off the lessons', async () => {
    render(() => <LevelTestCard compact />);
    // One minute for each of the course's two notions.
    expect(await screen.findByText('Durează cam 2 minute: un minut de fiecare problemă.')).toBeTruthy();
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

  it('shows the stored result: its score, the notions by chapter and the lesson to start with', async () => {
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
    expect(await screen.findByText('Scor: 2 din 3 noțiuni știute.')).toBeTruthy();
    const group = (name: string) => screen.getByRole('region', { name }).textContent;
    expect(group('Capitolul 1. Mărimi')).toBe(
      'Capitolul 1. MărimiȘtii: încă nimic din capitol.De lucrat: Unități de măsură.',
    );
    expect(group('Capitolul 2. Forțe')).toBe('Capitolul 2. ForțeȘtii: Forța.De lucrat: nimic.');
    // A notion no chapter names any more is still counted, under its id.
    expect(group('Alte noțiuni')).toBe('Alte noțiuniȘtii: vechi.De lucrat: nimic.');
    expect(screen.queryByRole('region', { name: 'Capitolul 3. Mișcarea' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Începe cu „Unități”' }));
    expect(lessonJumpRequest().lectie).toEqual({ capitol: 'c1', fisier: '01.md' });
    expect(screen.getByRole('button', { name: 'Refă testul' })).toBeTruthy();
  });

  it('says "nimic" with nothing to work on, offers no lesson, and never shows a result when compact', async () => {
    localStorage.setItem('test_nivel', JSON.stringify({ zi: '2026-03-09', stiute: [], deLucrat: [], lectie: null }));
    render(() => <LevelTestCard />);
    expect(await screen.findByText('De lucrat: nimic.')).toBeTruthy();
    expect(screen.getByText('Scor: 0 din 0 noțiuni știute.')).toBeTruthy();
    expect(screen.getByText('Știi: încă nimic din capitol.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /Începe cu/ })).toBeNull();
    cleanup();
    render(() => <LevelTestCard compact />);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.body.textContent).toBe('');
  });
});

describe('durationText', () => {
  it.each([
    [0, 'cam 1 minut'],
    [1, 'cam 1 minut'],
    [2, 'cam 2 minute'],
    [19, 'cam 19 minute'],
    [20, 'cam 20 de minute'],
    [35, 'cam 35 de minute'],
    [101, 'cam 101 minute'],
  ])('%d exercises: %s', (n, text) => {
    expect(durationText(n)).toBe(text);
  });
});

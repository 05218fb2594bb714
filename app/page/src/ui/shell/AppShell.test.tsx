import { cleanup, fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as access from '../../access';
import { AppShell } from './AppShell';
import { openLesson } from './lesson-jump';
import { CHAPTERS } from '../test-fixtures';

// The first render loads KaTeX and marked, which is slow on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return {
    ...actual,
    lista_capitole: vi.fn(async () => CHAPTERS),
    lista_seturi: vi.fn(async () => []),
    citeste_lectie: vi.fn(async (capitol: string, fisier: string) => `# Lecția ${capitol}/${fisier}\nText.`),
  };
});

function visit(search: string) {
  window.history.replaceState(null, '', `/${search}`);
}

beforeEach(() => {
  localStorage.clear();
  visit('');
  vi.mocked(access.lista_capitole).mockImplementation(async () => CHAPTERS);
});
afterEach(cleanup);

describe('start-up', () => {
  it('applies the stored theme, collapse and zoom, then opens the first lesson', async () => {
    localStorage.setItem('tema', 'luminoasa');
    localStorage.setItem('meniu_restrans', '1');
    localStorage.setItem('zoom', '3');
    render(() => <AppShell />);
    expect(await screen.findByRole('heading', { name: 'Lecția c1/01.md' })).toBeTruthy();
    expect(document.documentElement.dataset.theme).toBe('light');
    expect(screen.getByRole('button', { name: 'Deschide cuprinsul' }).getAttribute('aria-expanded')).toBe('false');
    expect((document.querySelector('.strat-continut') as HTMLElement).style.zoom).toBe('2.5');
    expect(screen.getByRole('button', { name: '1.1 Unități. Introducere' }).title).toBe('1.1 Unități. Introducere');
    expect(screen.getByText('Capitolul 1. Mărimi')).toBeTruthy();
  });

  it('paints the shell at once, with a quiet loading state until the course list arrives', async () => {
    let release: (list: typeof CHAPTERS) => void = () => undefined;
    vi.mocked(access.lista_capitole).mockImplementationOnce(() => new Promise((resolve) => (release = resolve)));
    render(() => <AppShell />);
    expect(screen.getByRole('navigation', { name: 'Cuprins' })).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe('Se încarcă cursul…');
    release(CHAPTERS);
    expect(await screen.findByRole('heading', { name: 'Lecția c1/01.md' })).toBeTruthy();
    expect(screen.queryByText('Se încarcă cursul…')).toBeNull();
  });

  it('opens the screen named in the address instead of the first lesson', async () => {
    visit('?ecran=progres');
    render(() => <AppShell />);
    expect(await screen.findByRole('heading', { name: 'Progres' })).toBeTruthy();
    expect(screen.queryByRole('heading', { name: /Lecția/ })).toBeNull();
    // The whole progress screen, down to its last section.
    expect(await screen.findByRole('heading', { name: 'Realizări' })).toBeTruthy();
  });

  it('leaves the main area empty for an empty course', async () => {
    vi.mocked(access.lista_capitole).mockResolvedValue([]);
    render(() => <AppShell />);
    await waitFor(() => expect(access.lista_capitole).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(document.querySelector('.strat-continut')!.textContent).toBe('');
  });

  it('shows only the failure text when the chapter list cannot be read', async () => {
    vi.mocked(access.lista_capitole).mockRejectedValue('/curs/02/capitol.json: JSON invalid');
    render(() => <AppShell />);
    const box = await screen.findByRole('alert');
    expect(box.className).toBe('eroare');
    expect(box.textContent).toBe('/curs/02/capitol.json: JSON invalid');
  });
});

describe('contents menu', () => {
  it('groups grades, numbers chapters over the whole list and marks the open lesson', async () => {
    render(() => <AppShell />);
    await screen.findByRole('heading', { name: 'Lecția c1/01.md' });
    // Grades and chapters in reading order, as text: the lesson's title stays the first heading.
    const contents = screen.getByRole('navigation');
    const grades = [...contents.querySelectorAll('.clasa-titlu')].map((p) => p.textContent);
    expect(grades).toEqual(['Clasa a 6-a', 'Clasa a 7-a']);
    const chapters = within(contents)
      .getAllByRole('list')
      .map((list) => list.getAttribute('aria-labelledby'))
      .filter((id) => id !== null)
      .map((id) => document.getElementById(id!)!.textContent);
    expect(chapters).toEqual(['1Mărimi', '3Mișcarea', '2Forțe']);
    expect(within(contents).queryAllByRole('heading')).toEqual([]);
    fireEvent.click(screen.getByRole('button', { name: /^3\.1/ }));
    expect(await screen.findByRole('heading', { name: 'Lecția c3/01.md' })).toBeTruthy();
    expect(screen.getByRole('button', { name: /^3\.1/ }).getAttribute('aria-current')).toBe('page');
    const contests = screen.getByRole('button', { name: 'Concurs' });
    expect(contests.title).toBe('Concurs simulat');
    fireEvent.click(contests);
    expect(screen.getByRole('heading', { name: 'Concurs simulat' })).toBeTruthy();
    expect(contests.classList.contains('activ')).toBe(true);
  });

  it("gives the focus to the chosen lesson's title, or to why it could not load", async () => {
    vi.mocked(access.citeste_lectie).mockImplementation(async (capitol, fisier) => {
      if (capitol === 'c2') throw 'c2/01.md: No such file or directory';
      return `# Lecția ${capitol}/${fisier}\nText.`;
    });
    render(() => <AppShell />);
    await screen.findByRole('heading', { name: 'Lecția c1/01.md' });
    expect(document.activeElement).toBe(document.body);
    fireEvent.click(screen.getByRole('button', { name: /^3\.1/ }));
    const title = await screen.findByRole('heading', { name: 'Lecția c3/01.md' });
    await waitFor(() => expect(document.activeElement).toBe(title));
    fireEvent.click(screen.getByRole('button', { name: /^2\.1/ }));
    const failure = await screen.findByText(/No such file or directory/);
    await waitFor(() => expect(document.activeElement?.contains(failure)).toBe(true));
    // Nothing is left pending: the next lesson opened another way keeps the focus where it is.
    openLesson('c1', '01.md');
    await screen.findByRole('heading', { name: 'Lecția c1/01.md' });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.activeElement?.tagName).not.toBe('H1');
    vi.mocked(access.citeste_lectie).mockReset();
  });

  it('stores the collapse and follows lesson jumps', async () => {
    render(() => <AppShell />);
    await screen.findByRole('heading', { name: 'Lecția c1/01.md' });
    fireEvent.click(screen.getByRole('button', { name: 'Restrânge cuprinsul' }));
    expect(localStorage.getItem('meniu_restrans')).toBe('1');
    expect(screen.queryByText('Kovra')).toBeNull();
    openLesson('c2', '01.md');
    expect(await screen.findByRole('heading', { name: 'Lecția c2/01.md' })).toBeTruthy();
  });
});

describe('text zoom keys', () => {
  it('steps, shows the percentage and stores the value after a pause', async () => {
    render(() => <AppShell />);
    await screen.findByRole('heading', { name: 'Lecția c1/01.md' });
    vi.useFakeTimers();
    try {
      fireEvent.keyDown(window, { key: '=', ctrlKey: true });
      fireEvent.keyDown(window, { key: '+', ctrlKey: true });
      expect(screen.getByRole('status').textContent).toBe('Text 120%');
      expect(localStorage.getItem('zoom')).toBeNull();
      vi.advanceTimersByTime(400);
      expect(localStorage.getItem('zoom')).toBe('1.2');
      fireEvent.keyDown(window, { key: '0', ctrlKey: true });
      vi.advanceTimersByTime(1200);
      expect(screen.queryByText(/^Text \d+%$/)).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });
});

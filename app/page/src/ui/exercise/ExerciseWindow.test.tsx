import { cleanup, fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { localDay } from '../../engine/calendar';
import { closeExercises, exerciseMode, openReview, openSet, openTest } from '../../engine/exercise-mode';
import type { Exercise } from '../../engine/exercise-set';
import { ExerciseWindow } from './ExerciseWindow';
import { CHAPTERS, choiceExercise, passedAttempt, setText, storeAttempts } from '../test-fixtures';

// The first render loads KaTeX and marked, which is slow on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

const files = vi.hoisted(() => new Map<string, string>());

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  const read = async (path: string) => {
    const text = files.get(path);
    if (text === undefined) throw `${path}: No such file or directory`;
    return text;
  };
  return {
    ...actual,
    lista_capitole: vi.fn(async () => CHAPTERS),
    lista_seturi: vi.fn(async (capitol: string) => (capitol === 'c1' ? ['set'] : [])),
    citeste_exercitii: vi.fn((capitol: string, id: string) => read(`${capitol}/${id}`)),
    citeste_lectie: vi.fn((capitol: string, fisier: string) => read(`${capitol}/${fisier}`)),
  };
});

const button = (name: string | RegExp) => screen.getByRole('button', { name }) as HTMLButtonElement;
const said = () => [...screen.getByTestId('anunturi').children].map((child) => child.textContent?.trim());
const radio = (name: string | RegExp) => screen.getByRole('radio', { name }) as HTMLButtonElement;

beforeEach(() => {
  localStorage.clear();
  files.clear();
  files.set('c1/set', setText(5));
  files.set('c1/01.md', '# Unități\n::: exercitii id=set\n:::');
  files.set('c1/02.md', '# Transformări');
  files.set('c2/01.md', '# Forța');
  files.set('c3/01.md', '# Viteza');
  render(() => <ExerciseWindow zoom={1} />);
});
afterEach(() => {
  closeExercises();
  cleanup();
});

describe('exercise window on a set', () => {
  it('starts at the first exercise, with no way back from it', async () => {
    openSet('c1', 'set');
    expect(await screen.findByText('1 / 5')).toBeTruthy();
    expect(screen.getByText('Exerciții și probleme: Setul de probă')).toBeTruthy();
    expect(screen.getByText('0 din 5 rezolvate. Lecția e încheiată de la 4.')).toBeTruthy();
    expect(button(/Exercițiul anterior/).disabled).toBe(true);
    fireEvent.click(radio(/bună$/));
    fireEvent.click(button(/Verifică/));
    expect(await screen.findByText('1 din 5 rezolvate. Lecția e încheiată de la 4.')).toBeTruthy();
    expect(button(/Exercițiul următor/).classList.contains('primar')).toBe(true);
    fireEvent.click(button(/Exercițiul următor/));
    expect(screen.getByText('2 / 5')).toBeTruthy();
    expect(button(/Exercițiul următor/).classList.contains('primar')).toBe(false);
  });

  it('on the last exercise of a fully passed set offers only the way back to the lesson', async () => {
    storeAttempts(['e1', 'e2', 'e3', 'e4', 'e5'].map((id) => passedAttempt('c1/set', id)));
    openSet('c1', 'set');
    fireEvent.click(await screen.findByRole('button', { name: 'Exercițiul 5' }));
    expect(screen.getByText('5 / 5')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /Exercițiile nerezolvate/ })).toBeNull();
    const versiune = exerciseMode().versiune;
    fireEvent.click(button('Gata, înapoi la lecție'));
    expect(exerciseMode()).toEqual({ deschis: null, versiune: versiune + 1 });
  });

  it('closes with Escape, except while typing in a field', async () => {
    files.set(
      'c1/set',
      JSON.stringify({
        id: 'set',
        titlu: 'Numere',
        exercitii: [{ ...choiceExercise('n'), tip: 'numeric', raspuns: '2', unitate: 'm', enunt: 'Cât?' }],
      }),
    );
    openSet('c1', 'set');
    const field = await screen.findByLabelText('Valoarea');
    fireEvent.keyDown(field, { key: 'Escape' });
    expect(exerciseMode().deschis).not.toBeNull();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(exerciseMode().deschis).toBeNull();
  });

  it('remembers a hidden board', async () => {
    openSet('c1', 'set');
    const board = await screen.findByRole('button', { name: /Tabla/ });
    expect(board.getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(board);
    expect(localStorage.getItem('tabla_vizibila')).toBe('0');
    closeExercises();
    openSet('c1', 'set');
    await waitFor(() =>
      expect(screen.getByRole('button', { name: /Tabla/ }).getAttribute('aria-pressed')).toBe('false'),
    );
    expect(screen.getByRole('button', { name: /Tabla/ }).title).toBe('Arată tabla');
  });
});

describe('review and level test', () => {
  const course = (ids: string[]) =>
    ids.map((id) => ({ setId: 'c1/set', ex: choiceExercise(id) as unknown as Exercise }));

  it("marks today's review as done once every exercise has a result", async () => {
    openReview(course(['e1']));
    expect(await screen.findByText('Recapitularea de azi')).toBeTruthy();
    fireEvent.click(radio(/bună$/));
    fireEvent.click(button(/Verifică/));
    expect(await screen.findByText('1 din 1 făcute. Recapitularea de azi e gata.')).toBeTruthy();
    await waitFor(() => expect(localStorage.getItem('recapitulare_facuta')).toBe(localDay(Date.now())));
    expect(said()).toEqual(['Corect.', 'Recapitularea de azi e gata.']);
    expect(JSON.parse(localStorage.getItem('incercari')!)[0].set_id).toBe(`recapitulare/${localDay(Date.now())}`);
    fireEvent.click(button('Gata, recapitularea e făcută'));
    expect(exerciseMode().deschis).toBeNull();
  });

  it("stores the level test's result with the lesson to start from", async () => {
    openTest(course(['e1', 'e2']));
    expect(await screen.findByText('0 din 2 făcute. Fără indicii și fără profesor.')).toBeTruthy();
    expect(button(/Exercițiul anterior/).disabled).toBe(true);
    fireEvent.click(radio(/rea$/));
    fireEvent.click(button(/Verifică/));
    expect(screen.queryByText(/Indiciul/)).toBeNull();
    fireEvent.click(button(/Exercițiul următor/));
    fireEvent.click(radio(/bună$/));
    fireEvent.click(button(/Verifică/));
    await waitFor(() => expect(localStorage.getItem('test_nivel')).not.toBeNull());
    expect(JSON.parse(localStorage.getItem('test_nivel')!)).toEqual({
      zi: localDay(Date.now()),
      stiute: [],
      deLucrat: ['n1'],
      lectie: { capitol: 'c1', fisier: '01.md', titlu: 'Unități. Introducere' },
    });
    await waitFor(() => expect(button('Vezi rezultatul').disabled).toBe(false));
    // Each verdict, then the stored result, is heard from the window's live region.
    expect(said()).toEqual(['Greșit.', 'Corect.', 'Testul e gata: rezultatul e pe ecranul Progres.']);
    fireEvent.click(button('Vezi rezultatul'));
    expect(exerciseMode().deschis).toBeNull();
  });

  it('keeps the window open when the level-test result cannot be stored', async () => {
    files.delete('c1/01.md');
    openTest(course(['e1']));
    fireEvent.click(await screen.findByRole('radio', { name: /bună$/ }));
    fireEvent.click(button(/Verifică/));
    expect(
      await screen.findByText('Rezultatul testului nu s-a putut salva: c1/01.md: No such file or directory', {
        selector: '.eroare',
      }),
    ).toBeTruthy();
    expect(said().at(-1)).toBe('Rezultatul testului nu s-a putut salva: c1/01.md: No such file or directory');
    fireEvent.click(button('Vezi rezultatul'));
    expect(exerciseMode().deschis).not.toBeNull();
  });
});

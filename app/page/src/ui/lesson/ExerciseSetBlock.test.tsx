import { cleanup, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ExerciseSetBlock } from './ExerciseSetBlock';
import { passedAttempt, setText, storeAttempts } from '../test-fixtures';

// The first render loads KaTeX and marked, which is slow on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

const files = vi.hoisted(() => new Map<string, string>());

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return {
    ...actual,
    citeste_exercitii: vi.fn(async (capitol: string, id: string) => {
      const text = files.get(`${capitol}/${id}`);
      if (text === undefined) throw `/curs/${capitol}/exercitii/${id}.json: No such file or directory`;
      return text;
    }),
  };
});

beforeEach(() => {
  localStorage.clear();
  files.clear();
});
afterEach(cleanup);

describe('exercise set block', () => {
  it.each([
    [0, '0 din 5 rezolvate. Lecția e încheiată de la 4.', 'Începe exercițiile'],
    [2, '2 din 5 rezolvate. Lecția e încheiată de la 4.', 'Continuă exercițiile'],
    [4, '4 din 5 rezolvate. Set încheiat.', 'Exersează din nou'],
  ])('with %s passed shows the score and the matching button', async (passed, line, buttonLabel) => {
    files.set('c/set', setText(5));
    storeAttempts(Array.from({ length: passed }, (_, i) => passedAttempt('c/set', `e${i + 1}`)));
    render(() => <ExerciseSetBlock capitol="c" id="set" />);
    expect(await screen.findByText(line)).toBeTruthy();
    expect(screen.getByRole('button', { name: buttonLabel })).toBeTruthy();
    expect(screen.getByText('Exerciții și probleme: Setul de probă')).toBeTruthy();
    expect(screen.getByRole('group', { name: `${passed} din 5 exerciții rezolvate` })).toBeTruthy();
  });

  it('shows a set that fails validation as an error box naming it', async () => {
    files.set('c/set', '{"id": "set"}');
    render(() => <ExerciseSetBlock capitol="c" id="set" />);
    expect(
      await screen.findByText('Exercițiile „c/set”: Setul trebuie să aibă „id”, „titlu” și lista „exercitii”.'),
    ).toBeTruthy();
  });
});

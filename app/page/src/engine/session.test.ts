import { describe, expect, it } from 'vitest';
import type { Exercise } from './exercise-set';
import { makeAttempt } from './test-support';
import {
  buildAttempt,
  exerciseResult,
  givensDone,
  judgeAnswer,
  neededToPass,
  newExerciseState,
  nextIndex,
  openingIndex,
  previousIndex,
  recordResult,
  resultsFromAttempts,
  sessionComplete,
  setProgress,
  showSolution,
  similarProblem,
  hasGivens,
  type ExerciseResult,
  type ExerciseSession,
  type ExerciseState,
  type JudgedVerdict,
} from './session';

const numeric = (id: string, date?: unknown[]): Exercise =>
  ({
    id,
    tip: 'numeric',
    nivel: 'mediu',
    notiuni: ['viteza'],
    indicii: ['h1', 'h2'],
    rezolvare: 'r',
    enunt: 'e',
    raspuns: '20',
    unitate: 'm/s',
    date,
  }) as Exercise;

const RIGHT: JudgedVerdict = { stare: 'corect' };
const WRONG: JudgedVerdict = { stare: 'gresit', greseala: 'valoare' };
const HELP = { hintCount: 2, test: false, intermediate: false };

/** Plays answers on one showing, collecting the attempts sent. */
function play(start: ExerciseState, verdicts: JudgedVerdict[], options = HELP) {
  let state = start;
  const sent = [];
  let result: ExerciseResult | null = null;
  for (const verdict of verdicts) {
    const outcome = judgeAnswer(state, verdict, options);
    if (!outcome) continue;
    if (outcome.salveaza) {
      sent.push(
        buildAttempt({
          setId: 'c/s',
          exercise: numeric('e1'),
          parametri: { v: 3 },
          raspuns: '20 m/s',
          verdict,
          before: state,
          elapsedMs: 1234.6,
        }),
      );
    }
    state = outcome.stare;
    result = outcome.rezultat ?? result;
  }
  return { state, sent, result };
}

describe('exercise state', () => {
  it('starts with the givens only for numeric exercises that have them', () => {
    expect(hasGivens(numeric('a', [{ simbol: 'v', valoare: '2', unitate: 'm/s' }]))).toBe(true);
    expect(hasGivens(numeric('a', []))).toBe(false);
    expect(hasGivens(numeric('a'))).toBe(false);
    expect(newExerciseState(true).faza).toBe('date');
    expect(givensDone(newExerciseState(true)).faza).toBe('raspuns');
    expect(newExerciseState(false)).toEqual({ faza: 'raspuns', greseli: 0, indicii: 0, aVazutRezolvarea: false });
  });

  it('reveals hint 1, hint 2, then the solution after three wrong answers', () => {
    const start = newExerciseState(false);
    const { state, sent, result } = play(start, [WRONG, WRONG, WRONG]);
    expect(state).toEqual({ faza: 'rezolvare', greseli: 3, indicii: 2, aVazutRezolvarea: true });
    expect(sent.map((a) => [a.indicii, a.a_vazut_rezolvarea, a.corect, a.greseala])).toEqual([
      [0, false, false, 'valoare'],
      [1, false, false, 'valoare'],
      [2, false, false, 'valoare'],
    ]);
    expect(result).toBeNull();
    expect(start).toEqual(newExerciseState(false)); // never mutated
  });

  it('gives a result after the solution when a similar problem is then solved', () => {
    const afterSolution = showSolution(play(newExerciseState(false), [WRONG]).state);
    const similar = similarProblem(afterSolution, false);
    expect(similar).toEqual({ faza: 'raspuns', greseli: 1, indicii: 1, aVazutRezolvarea: true });
    const { result, sent } = play(similar, [RIGHT]);
    expect(result).toBe('dupa-rezolvare');
    expect(sent[0]).toMatchObject({ corect: true, a_vazut_rezolvarea: true, indicii: 1, greseala: null });
  });

  it('passes a first-try right answer and stores the full attempt', () => {
    const { result, sent } = play(newExerciseState(false), [RIGHT]);
    expect(result).toBe('trecut');
    expect(sent).toEqual([
      {
        set_id: 'c/s',
        exercitiu_id: 'e1',
        notiuni: ['viteza'],
        nivel: 'mediu',
        parametri: '{"v":3}',
        raspuns: '20 m/s',
        corect: true,
        timp_ms: 1235,
        indicii: 0,
        a_vazut_rezolvarea: false,
        greseala: null,
      },
    ]);
  });

  it('ignores invalid answers and does not store right intermediate steps', () => {
    const state = newExerciseState(false);
    expect(judgeAnswer(state, { stare: 'invalid' }, HELP)).toBeNull();
    const step = judgeAnswer(state, RIGHT, { ...HELP, intermediate: true });
    expect(step).toEqual({ stare: state, rezultat: null, salveaza: false });
    expect(judgeAnswer(state, WRONG, { ...HELP, intermediate: true })?.salveaza).toBe(true);
  });

  it('ends a level-test exercise at the first wrong answer, with no help shown', () => {
    const { state, result } = play(newExerciseState(false), [WRONG], { ...HELP, test: true });
    expect(state).toEqual({ faza: 'terminat', greseli: 1, indicii: 0, aVazutRezolvarea: true });
    expect(result).toBe('dupa-rezolvare');
    const kept = recordResult(new Map([['e1', 'dupa-rezolvare']]), 'e1', 'trecut', true);
    expect(kept.get('e1')).toBe('dupa-rezolvare');
    expect(exerciseResult(showSolution(state))).toBeNull();
  });

  it('keeps a pass in a set and upgrades an after-solution result', () => {
    const passed = new Map<string, ExerciseResult>([['a', 'trecut']]);
    expect(recordResult(passed, 'a', 'dupa-rezolvare', false).get('a')).toBe('trecut');
    const after = new Map<string, ExerciseResult>([['a', 'dupa-rezolvare']]);
    const upgraded = recordResult(after, 'a', 'trecut', false);
    expect(upgraded.get('a')).toBe('trecut');
    expect(after.get('a')).toBe('dupa-rezolvare');
  });
});

const attempt = (exercitiu_id: string, corect: boolean, a_vazut_rezolvarea: boolean, indicii = 0) =>
  makeAttempt({ exercitiu_id, corect, a_vazut_rezolvarea, indicii, greseala: corect ? null : 'valoare' });

describe('resultsFromAttempts', () => {
  it.each([
    ['after solution, then clean', [attempt('a', true, true), attempt('a', true, false)], 'trecut'],
    ['clean, then after solution', [attempt('a', true, false), attempt('a', true, true)], 'trecut'],
    ['only after solution', [attempt('a', false, false), attempt('a', true, true)], 'dupa-rezolvare'],
    ['with a hint', [attempt('a', true, false, 1)], 'trecut'],
    ['wrong twice', [attempt('a', false, false), attempt('a', false, true)], undefined],
  ])('%s', (_, attempts, expected) => {
    expect(resultsFromAttempts(attempts).get('a')).toBe(expected);
  });
});

describe('setProgress', () => {
  const results = (passed: number, after = 0) =>
    new Map<string, ExerciseResult>([
      ...Array.from({ length: passed }, (_, i): [string, ExerciseResult] => [`p${i}`, 'trecut']),
      ...Array.from({ length: after }, (_, i): [string, ExerciseResult] => [`d${i}`, 'dupa-rezolvare']),
    ]);

  it.each([
    [4, 0, 5, 0.8, true],
    [3, 2, 5, 0.6, false],
    [0, 0, 0, 0, false],
    [8, 0, 10, 0.8, true],
    [6, 0, 7, 6 / 7, true],
    [5, 0, 7, 5 / 7, false],
  ])('%i passed (+%i after solution) of %i', (passed, after, count, procent, incheiat) => {
    expect(setProgress(results(passed, after), count)).toEqual({ trecute: passed, procent, incheiat });
  });

  it.each([
    [5, 4],
    [10, 8],
    [7, 6],
    [3, 3],
    [0, 0],
  ])('a set of %i needs %i passed', (count, needed) => {
    expect(neededToPass(count)).toBe(needed);
  });
});

describe('navigation', () => {
  const session = (results: [string, ExerciseResult][], extra: Partial<ExerciseSession> = {}): ExerciseSession => ({
    setId: 'c/s',
    titlu: 't',
    exercitii: ['a', 'b', 'c', 'd'].map((id) => numeric(id)),
    rezultate: new Map(results),
    recapitulare: false,
    test: false,
    ...extra,
  });

  it('opens on the first exercise not passed, or the first when all are', () => {
    expect(
      openingIndex(
        session([
          ['a', 'trecut'],
          ['b', 'dupa-rezolvare'],
        ]),
      ),
    ).toBe(1);
    expect(openingIndex(session(['a', 'b', 'c', 'd'].map((id): [string, ExerciseResult] => [id, 'trecut'])))).toBe(0);
  });

  it('goes on in order, and from the last back to the first not passed', () => {
    const s = session([
      ['a', 'trecut'],
      ['b', 'trecut'],
      ['c', 'dupa-rezolvare'],
    ]);
    expect(nextIndex(s, 1)).toBe(2);
    expect(nextIndex(s, 3)).toBe(2);
    expect(
      nextIndex(
        session([
          ['a', 'trecut'],
          ['b', 'trecut'],
          ['c', 'trecut'],
        ]),
        3,
      ),
    ).toBe(3);
    expect(previousIndex(s, 2)).toBe(1);
    expect(previousIndex(s, 0)).toBeNull();
  });

  it('in a level test skips answered exercises, wraps around, and has no previous', () => {
    const s = session(
      [
        ['b', 'trecut'],
        ['d', 'dupa-rezolvare'],
      ],
      { test: true },
    );
    expect(nextIndex(s, 0)).toBe(2);
    expect(nextIndex(s, 2)).toBe(0);
    expect(previousIndex(s, 2)).toBeNull();
    const all = ['a', 'b', 'c', 'd'].map((id): [string, ExerciseResult] => [id, 'dupa-rezolvare']);
    const done = session(all, { test: true });
    expect(nextIndex(done, 1)).toBeNull();
    expect(sessionComplete(done)).toBe(true);
  });

  it('completes a set at 80 % passed and a review when everything has a result', () => {
    const three: [string, ExerciseResult][] = [
      ['a', 'trecut'],
      ['b', 'trecut'],
      ['c', 'trecut'],
    ];
    expect(sessionComplete(session(three))).toBe(false);
    expect(sessionComplete(session([...three, ['d', 'trecut']]))).toBe(true);
    expect(sessionComplete(session([...three, ['d', 'dupa-rezolvare']], { recapitulare: true }))).toBe(true);
    expect(sessionComplete(session(three, { recapitulare: true }))).toBe(false);
  });
});

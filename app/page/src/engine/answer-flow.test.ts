// @vitest-environment node
// The whole answer flow runs without a document: judging, the state, the log and the attempt.
import { describe, expect, it } from 'vitest';
import { answerExercise, similarShowing, startShowing, type Showing, type ShowingContext } from './answer-flow';
import type { KindAnswer } from './exercise-kinds';
import type { Exercise } from './exercise-set';

const common = {
  nivel: 'usor' as const,
  notiuni: ['viteza'],
  indicii: ['Gândește la formulă.', 'Împarte.'],
  rezolvare: 'v = d / t',
};
const params = { d: 100, t: 20 };

interface Turn {
  answer: KindAnswer;
  /** The stored answer and its mistake code, or 'pas' for a right intermediate answer. */
  expect: { raspuns: string; greseala: string | null } | 'pas';
}

// Each kind: a right intermediate part where it has one, one wrong answer, then the right one.
const cases: { exercise: Exercise; turns: Turn[] }[] = [
  {
    exercise: { ...common, id: 'g', tip: 'grila', enunt: 'v?', variante: ['x', 'y'], corect: 1 },
    turns: [
      { answer: { varianta: 0 }, expect: { raspuns: 'a', greseala: 'varianta-0' } },
      { answer: { varianta: 1 }, expect: { raspuns: 'b', greseala: null } },
    ],
  },
  {
    exercise: {
      ...common,
      id: 'r',
      tip: 'gaseste-greseala',
      pasi: ['v = d/t', 'v = 100·20', 'v = 2000'],
      pas_gresit: 1,
    },
    turns: [
      { answer: { rand: 2 }, expect: { raspuns: 'pasul 3', greseala: 'pas-2' } },
      { answer: { rand: 1 }, expect: { raspuns: 'pasul 2', greseala: null } },
    ],
  },
  {
    exercise: {
      ...common,
      id: 'af',
      tip: 'adevarat-fals',
      afirmatie: 'Viteza se măsoară în m/s.',
      corect: true,
      justificari: ['e o masă', 'e distanță pe timp'],
      justificare: 1,
    },
    turns: [
      { answer: { adevarat: true, justificare: null }, expect: 'pas' },
      { answer: { adevarat: true, justificare: 0 }, expect: { raspuns: 'A, a', greseala: 'justificare' } },
      { answer: { adevarat: true, justificare: 1 }, expect: { raspuns: 'A, b', greseala: null } },
    ],
  },
  {
    exercise: { ...common, id: 'n', tip: 'numeric', enunt: 'v = ?', raspuns: 'd / t', unitate: 'm/s' },
    turns: [
      { answer: { valoare: '4', unitate: 'm/s' }, expect: { raspuns: '4 m/s', greseala: 'valoare' } },
      { answer: { valoare: '18', unitate: 'km/h' }, expect: { raspuns: '18 km/h', greseala: null } },
    ],
  },
  {
    exercise: {
      ...common,
      id: 'p',
      tip: 'pas-cu-pas',
      pasi: [
        { cerinta: 'd = ?', raspuns: 'd', unitate: 'm' },
        { cerinta: 'v = ?', raspuns: 'd / t', unitate: 'm/s' },
      ],
    },
    turns: [
      { answer: { valoare: '100', unitate: 'm' }, expect: 'pas' },
      { answer: { valoare: '-5', unitate: 'm/s' }, expect: { raspuns: 'pasul 2: -5 m/s', greseala: 'semn' } },
      { answer: { valoare: '5', unitate: 'm/s' }, expect: { raspuns: 'pasul 2: 5 m/s', greseala: null } },
    ],
  },
];

const contextOf = (exercise: Exercise, test = false): ShowingContext => ({
  setId: 'cap/set',
  exercise,
  parametri: params,
  test,
});

describe('answer flow', () => {
  it.each(cases.map((c) => [c.exercise.tip, c] as const))(
    '%s: judge, state and attempt',
    (_kind, { exercise, turns }) => {
      let showing: Showing = startShowing(exercise, 1000);
      let saved = 0;
      for (const [index, turn] of turns.entries()) {
        const last = index === turns.length - 1;
        const step = answerExercise(showing, contextOf(exercise), turn.answer, 1000 + 500 * (index + 1));
        if (turn.expect === 'pas') {
          expect(step).toMatchObject({ avansat: true, incercare: null, rezultat: null, verdict: { stare: 'corect' } });
          expect(step.showing.pas).toBe(showing.pas + 1);
          expect(step.showing.stare).toBe(showing.stare);
          expect(step.showing.incercari.at(-1)).toMatch(/\(pas corect\)$/);
        } else {
          const right = turn.expect.greseala === null;
          expect(step.avansat).toBe(false);
          expect(step.verdict.stare).toBe(right ? 'corect' : 'gresit');
          expect(step.incercare).toEqual({
            set_id: 'cap/set',
            exercitiu_id: exercise.id,
            notiuni: ['viteza'],
            nivel: 'usor',
            parametri: JSON.stringify(params),
            raspuns: turn.expect.raspuns,
            corect: right,
            timp_ms: 500 * (index + 1),
            // The hints shown before this answer: one after each earlier wrong answer.
            indicii: saved,
            a_vazut_rezolvarea: false,
            greseala: turn.expect.greseala,
          });
          expect(step.showing.incercari.at(-1)).toBe(`${turn.expect.raspuns} (${right ? 'corect' : 'greșit'})`);
          expect(step.showing.stare).toMatchObject(
            right ? { faza: 'terminat' } : { faza: 'raspuns', greseli: saved + 1, indicii: saved + 1 },
          );
          expect(step.rezultat).toBe(last ? 'trecut' : null);
          saved += 1;
        }
        showing = step.showing;
      }
      expect(showing.incercari).toHaveLength(turns.length);
    },
  );

  it('treats a missing choice as a prompt that changes nothing', () => {
    const { exercise } = cases[0];
    const showing = startShowing(exercise, 0);
    const step = answerExercise(showing, contextOf(exercise), { varianta: null }, 10);
    expect(step).toEqual({
      showing,
      verdict: { stare: 'invalid', mesaj: 'Alege un răspuns.' },
      avansat: false,
      rezultat: null,
      incercare: null,
    });
    const truth = cases[2].exercise;
    const prompts = [
      answerExercise(startShowing(truth, 0), contextOf(truth), { adevarat: null, justificare: null }, 1),
      answerExercise({ ...startShowing(truth, 0), pas: 1 }, contextOf(truth), { adevarat: true, justificare: null }, 1),
    ].map((s) => s.verdict);
    expect(prompts).toEqual([
      { stare: 'invalid', mesaj: 'Alege A sau F.' },
      { stare: 'invalid', mesaj: 'Alege o justificare.' },
    ]);
  });

  it('ends a level-test exercise at the first wrong answer, even on an intermediate step', () => {
    const steps = cases[4].exercise;
    const step = answerExercise(startShowing(steps, 0), contextOf(steps, true), { valoare: '7', unitate: 'm' }, 5);
    expect(step.rezultat).toBe('dupa-rezolvare');
    expect(step.showing.stare).toMatchObject({ faza: 'terminat', indicii: 0 });
    expect(step.incercare).toMatchObject({ corect: false, raspuns: 'pasul 1: 7 m' });
  });

  it('reveals the solution after the hints run out, and a similar problem keeps the counters', () => {
    const { exercise } = cases[0];
    let showing = startShowing(exercise, 0);
    for (let i = 0; i < 3; i++) showing = answerExercise(showing, contextOf(exercise), { varianta: 0 }, 1).showing;
    expect(showing.stare).toEqual({ faza: 'rezolvare', greseli: 3, indicii: 2, aVazutRezolvarea: true });
    const again = similarShowing(showing, exercise, 50);
    expect(again).toEqual({
      stare: { faza: 'raspuns', greseli: 3, indicii: 2, aVazutRezolvarea: true },
      pas: 0,
      incercari: [],
      inceput: 50,
    });
    const right = answerExercise(again, contextOf(exercise), { varianta: 1 }, 80);
    expect(right.rezultat).toBe('dupa-rezolvare');
    expect(right.incercare).toMatchObject({ a_vazut_rezolvarea: true, indicii: 2, timp_ms: 30 });
  });
});

// Exercise set files: their shape, the checks with messages for course authors, and level order.
import { EXERCISE_KINDS, kindModule, type ExerciseKind, type ExerciseOfKind } from './exercise-kinds';
import { fieldsOf, isNonBlankText, valueAsText, type Fields } from './exercise-fields';

export { EXERCISE_KINDS, type ExerciseKind } from './exercise-kinds';
export { valueAsText } from './exercise-fields';
export type { MultipleChoiceExercise } from './kinds/grila';
export type { Given, NumericExercise, TypicalMistakeSpec } from './kinds/numeric';
export type { TrueFalseExercise } from './kinds/adevarat-fals';
export type { FindMistakeExercise } from './kinds/gaseste-greseala';
export type { Step, StepByStepExercise } from './kinds/pas-cu-pas';

export const LEVELS = ['usor', 'mediu', 'greu', 'olimpiada'] as const;
export type Level = (typeof LEVELS)[number];

export const LEVEL_LABELS: Readonly<Record<Level, string>> = Object.freeze({
  usor: 'ușor',
  mediu: 'mediu',
  greu: 'greu',
  olimpiada: 'olimpiadă',
});

/** A chart under the statement; the series use the chart text format. */
export interface ExerciseChart {
  serii?: string;
  titlu?: string;
  x?: string;
  y?: string;
}

/** The members every kind has; each kind's module adds its own. */
export interface ExerciseCommon {
  id: string;
  /** The kind's name; each kind narrows it to its own. */
  tip: string;
  nivel: Level;
  notiuni: string[];
  indicii: string[];
  rezolvare: string;
  enunt?: string;
  /** Parameter name → range text ("a..b" or "a..b pas p"). */
  parametri?: Record<string, string>;
  conditie?: string;
  grafic?: ExerciseChart;
}

/** An exercise of any kind, told apart by `tip`. */
export type Exercise = { [K in ExerciseKind]: ExerciseOfKind<K> }[ExerciseKind];

export interface ExerciseSet {
  id: string;
  titlu: string;
  exercitii: Exercise[];
}

/** A content problem in an exercise file; the message is shown unchanged. */
export class ExerciseFormatError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'ExerciseFormatError';
  }
}

/** The first problem of one exercise's own members, or nothing. */
function findProblem(exercise: Fields): string | undefined {
  const { tip, nivel } = exercise;
  if (!EXERCISE_KINDS.includes(tip as ExerciseKind)) {
    return `tip necunoscut „${valueAsText(tip)}” (tipuri: ${EXERCISE_KINDS.join(', ')}).`;
  }
  if (!LEVELS.includes(nivel as Level)) {
    return `nivel necunoscut „${valueAsText(nivel)}” (niveluri: ${LEVELS.join(', ')}).`;
  }
  if (!Array.isArray(exercise.notiuni) || exercise.notiuni.length === 0) return 'lipsesc noțiunile.';
  const { indicii } = exercise;
  if (!Array.isArray(indicii) || indicii.length < 2 || !indicii.every(isNonBlankText)) {
    return 'trebuie cel puțin 2 indicii.';
  }
  if (!isNonBlankText(exercise.rezolvare)) return 'lipsește rezolvarea.';

  return kindModule(exercise as { tip: ExerciseKind }).findProblem(exercise);
}

/** Checks one exercise and stops at its first problem. */
export function validateExercise(exercise: unknown): asserts exercise is Exercise {
  const fields = fieldsOf(exercise);
  const problem = findProblem(fields);
  if (problem !== undefined) {
    throw new ExerciseFormatError(`Exercițiul „${valueAsText(fields.id)}”: ${problem}`);
  }
}

/** Reads and checks a whole set file; raises ExerciseFormatError at the first problem. */
export function parseExerciseSet(text: string): ExerciseSet {
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch (error) {
    throw new ExerciseFormatError(`Fișierul de exerciții nu e JSON valid: ${(error as Error).message}`);
  }
  const set = fieldsOf(data);
  if (Array.isArray(data) || !isNonBlankText(set.id) || !isNonBlankText(set.titlu) || !Array.isArray(set.exercitii)) {
    throw new ExerciseFormatError('Setul trebuie să aibă „id”, „titlu” și lista „exercitii”.');
  }
  const seen = new Set<string>();
  for (const exercise of set.exercitii) {
    const { id } = fieldsOf(exercise);
    if (!isNonBlankText(id)) throw new ExerciseFormatError('Un exercițiu nu are „id”.');
    if (seen.has(id)) throw new ExerciseFormatError(`Exercițiul „${id}” apare de două ori.`);
    seen.add(id);
    validateExercise(exercise);
  }
  return data as ExerciseSet;
}

const levelRank = (level: string): number => {
  const index = LEVELS.indexOf(level as Level);
  return index === -1 ? LEVELS.length : index;
};

/** A new list sorted by level, easiest first; exercises of one level keep their file order. */
export function orderByLevel<T extends { readonly nivel: string }>(exercises: readonly T[]): T[] {
  // Array.prototype.sort is stable.
  return [...exercises].sort((a, b) => levelRank(a.nivel) - levelRank(b.nivel));
}

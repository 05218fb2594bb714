// Exercise set files: their shape, the checks with messages for course authors, and level order.
import { parseUnit } from './units';

export const LEVELS = ['usor', 'mediu', 'greu', 'olimpiada'] as const;
export type Level = (typeof LEVELS)[number];

export const LEVEL_LABELS: Readonly<Record<Level, string>> = Object.freeze({
  usor: 'ușor',
  mediu: 'mediu',
  greu: 'greu',
  olimpiada: 'olimpiadă',
});

/** The five kinds, in the order messages list them. */
export const EXERCISE_KINDS = ['grila', 'numeric', 'adevarat-fals', 'gaseste-greseala', 'pas-cu-pas'] as const;
export type ExerciseKind = (typeof EXERCISE_KINDS)[number];

/** A chart under the statement; the series use the chart text format. */
export interface ExerciseChart {
  serii?: string;
  titlu?: string;
  x?: string;
  y?: string;
}

interface ExerciseCommon {
  id: string;
  tip: ExerciseKind;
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

export interface MultipleChoiceExercise extends ExerciseCommon {
  tip: 'grila';
  enunt: string;
  variante: string[];
  corect: number;
  /** Option index written in decimal → explanation for that wrong option. */
  diagnostic?: Record<string, string>;
}

export interface Given {
  simbol: string;
  /** Expression text. */
  valoare: string;
  unitate: string;
}

export interface TypicalMistakeSpec {
  /** Expression text, in the exercise's unit. */
  raspuns: string;
  diagnostic: string;
}

export interface NumericExercise extends ExerciseCommon {
  tip: 'numeric';
  enunt: string;
  /** Expression text of the expected value. */
  raspuns: string;
  /** Unit text; empty for a pure number. */
  unitate: string;
  zecimale?: number;
  date?: Given[];
  cerut?: { simbol: string };
  greseli?: TypicalMistakeSpec[];
}

export interface TrueFalseExercise extends ExerciseCommon {
  tip: 'adevarat-fals';
  afirmatie: string;
  corect: boolean;
  justificari: string[];
  justificare: number;
}

export interface FindMistakeExercise extends ExerciseCommon {
  tip: 'gaseste-greseala';
  pasi: string[];
  pas_gresit: number;
}

export interface Step {
  cerinta: string;
  /** Expression text. */
  raspuns: string;
  unitate: string;
}

export interface StepByStepExercise extends ExerciseCommon {
  tip: 'pas-cu-pas';
  pasi: Step[];
}

export type Exercise =
  | MultipleChoiceExercise
  | NumericExercise
  | TrueFalseExercise
  | FindMistakeExercise
  | StepByStepExercise;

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

/** A value as quoted in messages: texts as they are, an absent value as "undefined". */
export function valueAsText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value !== null && typeof value === 'object') return JSON.stringify(value);
  return String(value);
}

type Fields = Record<string, unknown>;

const fieldsOf = (value: unknown): Fields =>
  value !== null && typeof value === 'object' ? (value as Fields) : {};

const isNonBlankText = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

const isIndexInto = (value: unknown, list: unknown): boolean =>
  Array.isArray(list) && Number.isInteger(value) && (value as number) >= 0 && (value as number) < list.length;

const parsesAsUnit = (value: unknown): boolean => typeof value === 'string' && parseUnit(value) !== undefined;

const unitProblem = (unit: unknown, where: string): string =>
  `unitate necunoscută „${valueAsText(unit)}” ${where}.`;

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

  switch (tip as ExerciseKind) {
    case 'grila': {
      const { variante } = exercise;
      if (!isNonBlankText(exercise.enunt) || !Array.isArray(variante) || variante.length < 2) {
        return 'grila are nevoie de enunț și de cel puțin 2 variante.';
      }
      if (!isIndexInto(exercise.corect, variante)) {
        return '„corect” trebuie să fie numărul unei variante (de la 0).';
      }
      return undefined;
    }
    case 'numeric': {
      if (!isNonBlankText(exercise.enunt) || !isNonBlankText(exercise.raspuns)) {
        return 'lipsește enunțul sau răspunsul.';
      }
      if (!parsesAsUnit(exercise.unitate)) return unitProblem(exercise.unitate, 'la răspuns');
      const { date, cerut } = exercise;
      if (nivel !== 'usor' && (!Array.isArray(date) || date.length === 0 || cerut === undefined || cerut === null)) {
        return 'la nivelurile mediu, greu și olimpiadă trebuie „date” și „cerut” (Se dă / Se cere).';
      }
      for (const given of Array.isArray(date) ? date : []) {
        const { unitate, simbol } = fieldsOf(given);
        if (!parsesAsUnit(unitate)) {
          return unitProblem(unitate, `la datele problemei („${valueAsText(simbol)}”)`);
        }
      }
      return undefined;
    }
    case 'adevarat-fals':
      if (!isNonBlankText(exercise.afirmatie) || typeof exercise.corect !== 'boolean') {
        return 'lipsește afirmația sau „corect” (true/false).';
      }
      if (!isIndexInto(exercise.justificare, exercise.justificari)) {
        return '„justificare” trebuie să fie numărul unei justificări.';
      }
      return undefined;
    case 'gaseste-greseala': {
      const { pasi } = exercise;
      if (!Array.isArray(pasi) || pasi.length < 2 || !isIndexInto(exercise.pas_gresit, pasi)) {
        return 'trebuie cel puțin 2 pași și „pas_gresit” valid.';
      }
      return undefined;
    }
    case 'pas-cu-pas': {
      const { pasi } = exercise;
      if (!Array.isArray(pasi) || pasi.length === 0) return 'lipsesc pașii.';
      for (const [index, step] of pasi.entries()) {
        const { cerinta, raspuns, unitate } = fieldsOf(step);
        const n = index + 1;
        if (!isNonBlankText(cerinta) || !isNonBlankText(raspuns)) return `pasul ${n} nu are cerință sau răspuns.`;
        if (!parsesAsUnit(unitate)) return unitProblem(unitate, `la pasul ${n}`);
      }
      return undefined;
    }
  }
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
  if (
    Array.isArray(data) ||
    !isNonBlankText(set.id) ||
    !isNonBlankText(set.titlu) ||
    !Array.isArray(set.exercitii)
  ) {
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

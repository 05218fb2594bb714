// The exercise kinds: one line per kind, in the order messages list them. A new kind is one
// module in kinds/, one line here and one widget line on the exercise screen.
import { adevaratFals } from './kinds/adevarat-fals';
import { gasesteGreseala } from './kinds/gaseste-greseala';
import { grila } from './kinds/grila';
import type { ExerciseKindModule } from './kinds/kind';
import { numeric } from './kinds/numeric';
import { pasCuPas } from './kinds/pas-cu-pas';

export const EXERCISE_KIND_MODULES = {
  grila,
  numeric,
  'adevarat-fals': adevaratFals,
  'gaseste-greseala': gasesteGreseala,
  'pas-cu-pas': pasCuPas,
} as const;

export type ExerciseKind = keyof typeof EXERCISE_KIND_MODULES;

export const EXERCISE_KINDS = Object.keys(EXERCISE_KIND_MODULES) as readonly ExerciseKind[];

type ModuleOf<K extends ExerciseKind> = (typeof EXERCISE_KIND_MODULES)[K];

/** The exercise shape of one kind. */
export type ExerciseOfKind<K extends ExerciseKind> =
  ModuleOf<K> extends ExerciseKindModule<infer E, infer _A> ? E : never;

/** What the pupil gives as an answer to one kind. */
export type AnswerOfKind<K extends ExerciseKind> =
  ModuleOf<K> extends ExerciseKindModule<infer _E, infer A> ? A : never;

export type KindAnswer = { [K in ExerciseKind]: AnswerOfKind<K> }[ExerciseKind];

/**
 * The module of an exercise's kind. Answers reach it only from the widget of the same kind,
 * which the widget registry pairs by the same keys; the cast only forgets that pairing.
 */
export function kindModule<E extends { tip: ExerciseKind }>(exercise: E): ExerciseKindModule<E, KindAnswer> {
  return EXERCISE_KIND_MODULES[exercise.tip] as unknown as ExerciseKindModule<E, KindAnswer>;
}

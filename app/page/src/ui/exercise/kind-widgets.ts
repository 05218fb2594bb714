// The widget of each exercise kind: one line per kind, keyed like the engine's kinds.
import type { Component } from 'solid-js';
import type { ExerciseKind, KindAnswer } from '../../engine/exercise-kinds';
import type { Exercise } from '../../engine/exercise-set';
import { AdevaratFalsWidget } from './kinds/adevarat-fals';
import { GasesteGreselaWidget } from './kinds/gaseste-greseala';
import { GrilaWidget } from './kinds/grila';
import { NumericWidget } from './kinds/numeric';
import { PasCuPasWidget } from './kinds/pas-cu-pas';
import type { KindWidgetProps } from './kinds/widget';

export const KIND_WIDGETS: { readonly [K in ExerciseKind]: Component<KindWidgetProps<K>> } = {
  grila: GrilaWidget,
  numeric: NumericWidget,
  'adevarat-fals': AdevaratFalsWidget,
  'gaseste-greseala': GasesteGreselaWidget,
  'pas-cu-pas': PasCuPasWidget,
};

/** Props of a widget for an exercise whose kind is known only when the program runs. */
export type AnyKindWidgetProps = Omit<KindWidgetProps<ExerciseKind>, 'exercitiu' | 'onAnswer'> & {
  exercitiu: Exercise;
  onAnswer: (answer: KindAnswer) => void;
};

/** The widget of an exercise's kind; the registry's type pairs each kind with its own widget. */
export function widgetFor(exercise: Exercise): Component<AnyKindWidgetProps> {
  return KIND_WIDGETS[exercise.tip] as unknown as Component<AnyKindWidgetProps>;
}

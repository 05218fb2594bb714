// The page-wide record that opens and closes the exercise window. Views that show
// progress watch `versiune`, which grows on every close, to reload.
import { createSignal } from 'solid-js';
import type { CourseExercise } from './session';

export type ExerciseRequest =
  | { tip: 'set'; capitol: string; id: string }
  | { tip: 'recapitulare'; exercitii: CourseExercise[] }
  | { tip: 'test'; exercitii: CourseExercise[] };

export interface ExerciseMode {
  /** What the window shows, or null when it is closed. */
  deschis: ExerciseRequest | null;
  versiune: number;
}

const [mode, setMode] = createSignal<ExerciseMode>({ deschis: null, versiune: 0 });

/** Reactive read of the current record. */
export const exerciseMode = mode;

export function openSet(capitol: string, id: string): void {
  setMode((current) => ({ deschis: { tip: 'set', capitol, id }, versiune: current.versiune }));
}

export function openReview(exercitii: CourseExercise[]): void {
  setMode((current) => ({ deschis: { tip: 'recapitulare', exercitii }, versiune: current.versiune }));
}

export function openTest(exercitii: CourseExercise[]): void {
  setMode((current) => ({ deschis: { tip: 'test', exercitii }, versiune: current.versiune }));
}

/** Closes the window (also used after importing progress) so every progress view reloads. */
export function closeExercises(): void {
  setMode((current) => ({ deschis: null, versiune: current.versiune + 1 }));
}

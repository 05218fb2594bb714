// What is on screen, for the AI teacher: the lesson being read and the exercise being solved.
import { createSignal } from 'solid-js';

export interface LessonContext {
  titlu: string;
  text: string;
}

/** What the teacher must not give away: the result's values, and whether it may be said yet. */
export interface AnswerGuard {
  final: number[];
  poateDaRezultatul: boolean;
}

/** The exercise on screen, its texts with the templates already filled in. */
export interface ExerciseContext {
  /** "{set id}/{exercise id}/{similar-problem counter}". */
  cheie: string;
  /** The statement and the kind's extra line (options, justifications, lines, current step, chart). */
  enunt: string;
  rezolvare: string;
  raspuns: string;
  /** The answer log, oldest first. */
  incercari: string[];
  indicii: string[];
  garda: AnswerGuard;
}

export interface TeacherContext {
  deschis: boolean;
  lectie: LessonContext | null;
  exercitiu: ExerciseContext | null;
}

const [context, setContext] = createSignal<TeacherContext>({ deschis: false, lectie: null, exercitiu: null });

export const teacherContext = context;

export function setLessonContext(lectie: LessonContext | null): void {
  setContext((current) => ({ ...current, lectie }));
}

export function setExerciseContext(exercitiu: ExerciseContext | null): void {
  setContext((current) => ({ ...current, exercitiu }));
}

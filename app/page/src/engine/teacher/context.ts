// What the teacher is told about the exercise on screen, and what it must keep back.

/** The numbers of the result, the numbers the teacher may say, and whether the result may be said. */
export interface AnswerGuard {
  /** The result's values (the current and later steps of a step-by-step exercise). */
  final: number[];
  /** Every number of the statement, the shown hints, the attempts and the solution but the result. */
  permise: number[];
  /** True once the solution has been shown or the exercise is finished. */
  poateDaRezultatul: boolean;
}

/** The exercise on screen, its texts with the templates already filled in. */
export interface ExerciseContext {
  /** "{set id}/{exercise id}/{similar-problem counter}". */
  cheie: string;
  /** The statement and the kind's extra line (options, justifications, lines, current step, chart). */
  enunt: string;
  rezolvare: string;
  /** The right answer in words, values at full precision. */
  raspuns: string;
  /** The answer log, oldest first, each marked " (corect)", " (greșit)" or " (pas corect)". */
  incercari: string[];
  indicii: string[];
  garda: AnswerGuard;
}

/** What the teacher remembers about the pupil. */
export interface TeacherMemory {
  profil: string;
  trepte: string;
  /** Up to eight notes, newest first. */
  notite: string[];
}

export const DEFAULT_PROFILE =
  'Elev de gimnaziu care se pregătește pentru olimpiada de fizică, la cel mai înalt nivel. Preferă explicații serioase, ordonate, cu exemple din viața de zi cu zi.';

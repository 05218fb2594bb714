// Building exercise sessions and the course's exercise list from the host's files and attempts.
import { citeste_exercitii, lista_seturi, rezumat_set, setare_scrie, type Capitol, type RezumatSet } from '../access';
import { localDay } from '../engine/calendar';
import { ExerciseFormatError, orderByLevel, parseExerciseSet } from '../engine/exercise-set';
import type { ExerciseRequest } from '../engine/exercise-mode';
import type { CourseExercise, ExerciseResult, ExerciseSession } from '../engine/session';

export const LEVEL_TEST_SET_PREFIX = 'test-nivel/';
export const LEVEL_TEST_TITLE = 'Test de nivel';
export const REVIEW_TITLE = 'Recapitularea de azi';
export const REVIEW_DONE_SETTING = 'recapitulare_facuta';

/**
 * The set's results as the host summed them up (the rule of `resultsFromAttempts`, applied in the
 * store), only for exercises the session actually holds (a set file may have lost some).
 */
function resultsFor(exercises: readonly { id: string }[], summary: RezumatSet): Map<string, ExerciseResult> {
  const results = new Map<string, ExerciseResult>();
  for (const id of summary.dupa_rezolvare) results.set(id, 'dupa-rezolvare');
  for (const id of summary.trecute) results.set(id, 'trecut');
  const kept = new Map<string, ExerciseResult>();
  for (const { id } of exercises) {
    const result = results.get(id);
    if (result) kept.set(id, result);
  }
  return kept;
}

export async function loadSetSession(capitol: string, id: string): Promise<ExerciseSession> {
  const setId = `${capitol}/${id}`;
  const [text, summary] = await Promise.all([citeste_exercitii(capitol, id), rezumat_set(setId)]);
  const set = parseExerciseSet(text);
  const exercitii = orderByLevel(set.exercitii);
  return {
    setId,
    titlu: set.titlu,
    exercitii,
    rezultate: resultsFor(exercitii, summary),
    recapitulare: false,
    test: false,
  };
}

/** The exercises of a review or test, each with its id made unique across the course. */
function withCourseIds(exercises: readonly CourseExercise[]) {
  return exercises.map(({ setId, ex }) => ({ ...ex, id: `${setId}/${ex.id}` }));
}

export async function loadSession(request: ExerciseRequest, now: number = Date.now()): Promise<ExerciseSession> {
  switch (request.tip) {
    case 'set':
      return loadSetSession(request.capitol, request.id);
    case 'test':
      return {
        setId: `${LEVEL_TEST_SET_PREFIX}${now}`,
        titlu: LEVEL_TEST_TITLE,
        exercitii: withCourseIds(request.exercitii),
        rezultate: new Map(),
        recapitulare: false,
        test: true,
      };
    case 'recapitulare': {
      const setId = `recapitulare/${localDay(now)}`;
      const exercitii = withCourseIds(request.exercitii);
      // A review reopened on the same day keeps what was already answered.
      const summary = await rezumat_set(setId);
      return {
        setId,
        titlu: REVIEW_TITLE,
        exercitii,
        rezultate: resultsFor(exercitii, summary),
        recapitulare: true,
        test: false,
      };
    }
  }
}

/** Every exercise of the course, set by set in file order; the first failure ends the load. */
export async function loadCourseExercises(chapters: readonly Capitol[]): Promise<CourseExercise[]> {
  const all: CourseExercise[] = [];
  for (const chapter of chapters) {
    for (const id of await lista_seturi(chapter.id)) {
      const setId = `${chapter.id}/${id}`;
      const text = await citeste_exercitii(chapter.id, id);
      let exercises;
      try {
        exercises = parseExerciseSet(text).exercitii;
      } catch (error) {
        // Name the broken set, as its lesson block does.
        if (!(error instanceof ExerciseFormatError)) throw error;
        throw new ExerciseFormatError(`Exercițiile „${setId}”: ${error.message}`);
      }
      for (const ex of exercises) all.push({ setId, ex });
    }
  }
  return all;
}

/** Marks today's review as done; a failure only means the review may be offered again. */
export async function recordReviewDone(now: number = Date.now()): Promise<void> {
  try {
    await setare_scrie(REVIEW_DONE_SETTING, localDay(now));
  } catch {
    // ignored on purpose
  }
}

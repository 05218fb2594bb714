// The level test's reads and writes: the course it is drawn from, its stored result and its skip.
import { citeste_lectie, failureText, lista_capitole, setare_citeste, setare_scrie } from '../access';
import { localDay } from '../engine/calendar';
import { openTest } from '../engine/exercise-mode';
import { parseLesson } from '../engine/lesson';
import {
  evaluateLevelTest,
  lessonNotions,
  readLevelTestResult,
  selectLevelTest,
  type CourseLesson,
  type LevelTestResult,
} from '../engine/level-test';
import type { CourseExercise, ExerciseSession } from '../engine/session';
import type { Capitol } from '../records';
import { loadCourseExercises } from './session-loaders';

export const LEVEL_TEST_SETTING = 'test_nivel';
export const LEVEL_TEST_SKIPPED_SETTING = 'test_nivel_sarit';

export const levelTestSaveFailed = (error: string) => `Rezultatul testului nu s-a putut salva: ${error}`;

/** Every lesson in course order with the notions of the sets its exercise blocks name. */
export async function loadCourseLessons(
  chapters: readonly Capitol[],
  exercises: readonly CourseExercise[],
): Promise<CourseLesson[]> {
  const lessons: CourseLesson[] = [];
  for (const chapter of chapters) {
    for (const lectie of chapter.lectii) {
      const parsed = parseLesson(await citeste_lectie(chapter.id, lectie.fisier));
      lessons.push(lessonNotions(chapter.id, lectie, parsed, exercises));
    }
  }
  return lessons;
}

const levelTestWrites = new Map<string, Promise<void>>();

/**
 * Stores a level test's result once per session id, however often its completion is
 * re-evaluated; a failed write may be tried again.
 */
export function saveLevelTestResult(setId: string, result: LevelTestResult): Promise<void> {
  const existing = levelTestWrites.get(setId);
  if (existing) return existing;
  const write = setare_scrie(LEVEL_TEST_SETTING, JSON.stringify(result)).catch((error: unknown) => {
    levelTestWrites.delete(setId);
    throw error;
  });
  levelTestWrites.set(setId, write);
  return write;
}

/** Evaluates a finished test against the course and stores it; the failure text, or null. */
export async function finishLevelTest(finished: ExerciseSession, now: number = Date.now()): Promise<string | null> {
  try {
    const chapters = await lista_capitole();
    const lessons = await loadCourseLessons(chapters, await loadCourseExercises(chapters));
    await saveLevelTestResult(
      finished.setId,
      evaluateLevelTest(finished.exercitii, finished.rezultate, lessons, localDay(now)),
    );
    return null;
  } catch (error) {
    return levelTestSaveFailed(failureText(error));
  }
}

export interface LevelTestCardData {
  rezultat: LevelTestResult | null;
  sarit: boolean;
  capitole: Capitol[];
}

/** The stored result, whether the invitation was skipped, and the chapters to draw from. */
export async function loadLevelTestCard(): Promise<LevelTestCardData> {
  const [stored, skipped, capitole] = await Promise.all([
    setare_citeste(LEVEL_TEST_SETTING),
    setare_citeste(LEVEL_TEST_SKIPPED_SETTING),
    lista_capitole(),
  ]);
  return { rezultat: readLevelTestResult(stored), sarit: skipped === '1', capitole };
}

/** Remembers that the pupil skipped the invitation; a failed write only shows it again later. */
export function skipLevelTest(): void {
  setare_scrie(LEVEL_TEST_SKIPPED_SETTING, '1').catch(() => undefined);
}

/** Draws one exercise per notion from the whole course and opens the test. */
export async function startLevelTest(capitole: readonly Capitol[]): Promise<void> {
  const notions = capitole.flatMap((c) => c.notiuni.map((n) => n.id));
  openTest(selectLevelTest(notions, await loadCourseExercises(capitole)));
}

// The level test: one exercise per notion, and what its results say about the pupil.
import { citeste_lectie, setare_scrie, type Capitol } from '../access';
import { localDay } from '../engine/calendar';
import type { Exercise } from '../engine/exercise-set';
import { parseLesson } from '../engine/lesson';
import type { CourseExercise, ExerciseResult } from '../engine/session';

export const LEVEL_TEST_SETTING = 'test_nivel';
export const LEVEL_TEST_SKIPPED_SETTING = 'test_nivel_sarit';

export interface LevelTestResult {
  zi: string;
  stiute: string[];
  deLucrat: string[];
  lectie: { capitol: string; fisier: string; titlu: string } | null;
}

/** A lesson of the course with the notions its exercise sets train. */
export interface CourseLesson {
  capitol: string;
  fisier: string;
  titlu: string;
  notiuni: string[];
}

const LEVEL_PREFERENCE = ['mediu', 'greu', 'usor', 'olimpiada'];

const keyOf = (exercise: CourseExercise) => `${exercise.setId}/${exercise.ex.id}`;

/** At most one exercise per notion, preferring the middle levels; one exercise may cover several. */
export function selectLevelTest(notionIds: readonly string[], exercises: readonly CourseExercise[]): CourseExercise[] {
  const chosen: CourseExercise[] = [];
  const chosenKeys = new Set<string>();
  for (const notion of notionIds) {
    if (chosen.some((c) => c.ex.notiuni.includes(notion))) continue;
    const candidates = exercises.filter((e) => e.ex.notiuni.includes(notion) && !chosenKeys.has(keyOf(e)));
    for (const level of LEVEL_PREFERENCE) {
      const pick = candidates.find((e) => e.ex.nivel === level);
      if (pick) {
        chosen.push(pick);
        chosenKeys.add(keyOf(pick));
        break;
      }
    }
  }
  return chosen;
}

/** Notions of passed exercises are known unless another test exercise failed them. */
export function evaluateLevelTest(
  exercises: readonly Pick<Exercise, 'id' | 'notiuni'>[],
  results: ReadonlyMap<string, ExerciseResult>,
  lessons: readonly CourseLesson[],
  today: string,
): LevelTestResult {
  const known = new Set<string>();
  const toWork = new Set<string>();
  for (const exercise of exercises) {
    const target = results.get(exercise.id) === 'trecut' ? known : toWork;
    for (const notion of exercise.notiuni) target.add(notion);
  }
  for (const notion of toWork) known.delete(notion);
  const lesson = lessons.find((l) => l.notiuni.some((n) => toWork.has(n)));
  return {
    zi: today,
    stiute: [...known],
    deLucrat: [...toWork],
    lectie: lesson ? { capitol: lesson.capitol, fisier: lesson.fisier, titlu: lesson.titlu } : null,
  };
}

/** Every lesson in course order with the notions of the sets its exercise blocks name. */
export async function loadCourseLessons(
  chapters: readonly Capitol[],
  exercises: readonly CourseExercise[],
): Promise<CourseLesson[]> {
  const lessons: CourseLesson[] = [];
  for (const chapter of chapters) {
    for (const lectie of chapter.lectii) {
      const parsed = parseLesson(await citeste_lectie(chapter.id, lectie.fisier));
      const setIds = new Set(
        parsed.blocuri
          .filter((b) => b.tip === 'exercitii' && b.atribute.id)
          .map((b) => `${chapter.id}/${b.atribute.id}`),
      );
      const notiuni = [...new Set(exercises.filter((e) => setIds.has(e.setId)).flatMap((e) => e.ex.notiuni))];
      lessons.push({ capitol: chapter.id, fisier: lectie.fisier, titlu: lectie.titlu, notiuni });
    }
  }
  return lessons;
}

export async function saveLevelTestResult(result: LevelTestResult): Promise<void> {
  await setare_scrie(LEVEL_TEST_SETTING, JSON.stringify(result));
}

export function todayText(now: number = Date.now()): string {
  return localDay(now);
}

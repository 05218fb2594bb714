// The level test: one exercise per notion, and what its results say about the pupil.
import type { Exercise } from './exercise-set';
import type { Lesson } from './lesson';
import type { CourseExercise, ExerciseResult } from './session';

export interface LevelTestResult {
  zi: string;
  stiute: string[];
  deLucrat: string[];
  lectie: { capitol: string; fisier: string; titlu: string } | null;
}

/**
 * The stored result read back, or null when the setting is empty or damaged (a hand-edited or
 * imported value): the card then offers the test again instead of failing on it.
 */
export function readLevelTestResult(stored: string | null | undefined): LevelTestResult | null {
  if (!stored) return null;
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return null;
  }
  if (typeof value !== 'object' || value === null) return null;
  const { zi, stiute, deLucrat, lectie } = value as Record<string, unknown>;
  const texts = (list: unknown) => Array.isArray(list) && list.every((item) => typeof item === 'string');
  if (typeof zi !== 'string' || !texts(stiute) || !texts(deLucrat)) return null;
  const lesson = lectie as Record<string, unknown> | null | undefined;
  const lessonOk =
    lesson === null ||
    (typeof lesson === 'object' &&
      typeof lesson.capitol === 'string' &&
      typeof lesson.fisier === 'string' &&
      typeof lesson.titlu === 'string');
  return lessonOk ? (value as LevelTestResult) : null;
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

/** A lesson with the notions trained by the sets its exercise blocks name. */
export function lessonNotions(
  capitol: string,
  lectie: { fisier: string; titlu: string },
  parsed: Lesson,
  exercises: readonly CourseExercise[],
): CourseLesson {
  const setIds = new Set(
    parsed.blocuri.filter((b) => b.tip === 'exercitii' && b.atribute.id).map((b) => `${capitol}/${b.atribute.id}`),
  );
  const notiuni = [...new Set(exercises.filter((e) => setIds.has(e.setId)).flatMap((e) => e.ex.notiuni))];
  return { capitol, fisier: lectie.fisier, titlu: lectie.titlu, notiuni };
}

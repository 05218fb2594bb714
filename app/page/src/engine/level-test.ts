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

// Everything derived from the stored attempts, recomputed whenever a view needs it.
import {
  lista_capitole,
  realizare_salveaza,
  realizari_citeste,
  setare_citeste,
  toate_incercarile,
  type Capitol,
  type Incercare,
} from '../access';
import { evaluateAchievements, type Achievement } from '../engine/achievements';
import { daySeed, localDay } from '../engine/calendar';
import {
  DAILY_REVIEW_SIZE,
  computeMastery,
  olympiadReadiness,
  pickReviewExercises,
  selectDailyReview,
  type DailyReview,
  type NotionState,
} from '../engine/mastery';
import { REVIEW_DONE_SETTING, loadCourseExercises } from './session-loaders';
import type { CourseExercise } from '../engine/session';

export interface SnapshotAchievement extends Achievement {
  /** When it was first unlocked (UTC text), or null while still locked. */
  deblocata: string | null;
}

export interface ProgressSnapshot {
  capitole: Capitol[];
  incercari: Incercare[];
  stari: Map<string, NotionState>;
  recapitulare: DailyReview;
  exercitiiRecapitulare: CourseExercise[];
  pregatire: number;
  realizari: SnapshotAchievement[];
}

/** Any failing host call or broken exercise set fails the whole load. */
export async function loadProgressSnapshot(now: number = Date.now()): Promise<ProgressSnapshot> {
  const [capitole, incercari, lastReview] = await Promise.all([
    lista_capitole(),
    toate_incercarile(),
    setare_citeste(REVIEW_DONE_SETTING),
  ]);
  const notions = capitole.flatMap((c) => c.notiuni);
  const stari = computeMastery(
    incercari,
    notions.map((n) => n.id),
  );

  let recapitulare = selectDailyReview(stari, now, lastReview);
  let exercitiiRecapitulare: CourseExercise[] = [];
  // Gathering the review's exercises reads every set of the course: only when it matters.
  if (recapitulare.obligatorie) {
    exercitiiRecapitulare = pickReviewExercises(
      [...recapitulare.scadente, ...recapitulare.slabe],
      await loadCourseExercises(capitole),
      DAILY_REVIEW_SIZE,
      daySeed(localDay(now)),
    );
    // A review without exercises is never mandatory.
    if (exercitiiRecapitulare.length === 0) recapitulare = { ...recapitulare, obligatorie: false };
  }

  const pregatire = olympiadReadiness(stari, notions);
  const achievements = evaluateAchievements(
    stari,
    incercari,
    capitole.map((c) => ({ id: c.id, notiuni: c.notiuni.map((n) => n.id) })),
    pregatire,
  );

  const unlocked = new Map((await realizari_citeste()).map((r) => [r.id, r.deblocata]));
  const realizari: SnapshotAchievement[] = [];
  for (const achievement of achievements) {
    let deblocata = unlocked.get(achievement.id) ?? null;
    if (achievement.indeplinita && deblocata === null) {
      // One at a time, in order, so unlock times follow the achievements' order.
      await realizare_salveaza(achievement.id);
      deblocata = new Date(now).toISOString();
    }
    realizari.push({ ...achievement, deblocata });
  }

  return { capitole, incercari, stari, recapitulare, exercitiiRecapitulare, pregatire, realizari };
}

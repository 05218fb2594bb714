// Everything derived from the stored attempts. The whole history is summarised once per run (in a
// worker) and brought up to date with each saved attempt; it is summarised again after an import,
// when the local day changes and when the chapter list changes.
import {
  importa_progres,
  lista_capitole,
  realizare_salveaza,
  realizari_citeste,
  setare_citeste,
  type Capitol,
  type Incercare,
} from '../access';
import { achievementsFrom, type Achievement } from '../engine/achievements';
import { daySeed, localDay } from '../engine/calendar';
import {
  DAILY_REVIEW_SIZE,
  masteryStates,
  olympiadReadiness,
  pickReviewExercises,
  selectDailyReview,
  type DailyReview,
  type NotionState,
} from '../engine/mastery';
import { addToHistory, reviewStreakOf, type HistorySummary } from '../engine/progress-snapshot-history';
import { loadHistorySummary } from './progress-history';
import { REVIEW_DONE_SETTING, loadCourseExercises } from './session-loaders';
import type { CourseExercise } from '../engine/session';

export interface SnapshotAchievement extends Achievement {
  /** When it was first unlocked (UTC text), or null while still locked. */
  deblocata: string | null;
}

export interface ProgressSnapshot {
  capitole: Capitol[];
  /** How many attempts are stored (the list itself stays with the summary's maker). */
  numarIncercari: number;
  stari: Map<string, NotionState>;
  recapitulare: DailyReview;
  exercitiiRecapitulare: CourseExercise[];
  pregatire: number;
  realizari: SnapshotAchievement[];
}

/** Performance marks of one snapshot's steps: the summary at hand, the review gathered, the snapshot made. */
export const SNAPSHOT_STEP_MARKS = ['progres-rezumat', 'progres-recapitulare', 'progres-instantaneu'] as const;
const markStep = (name: (typeof SNAPSHOT_STEP_MARKS)[number]) => {
  if (typeof performance.mark === 'function') performance.mark(name);
};

const notionIdsOf = (capitole: readonly Capitol[]) => capitole.flatMap((c) => c.notiuni.map((n) => n.id));

/** Always from scratch: the chapters, the whole history and the last review day, fetched together. */
export async function loadProgressSnapshot(now: number = Date.now()): Promise<ProgressSnapshot> {
  const chapters = lista_capitole();
  const summary = loadHistorySummary(chapters.then(notionIdsOf));
  const [capitole, rezumat, lastReview] = await Promise.all([chapters, summary, setare_citeste(REVIEW_DONE_SETTING)]);
  return finishSnapshot(capitole, rezumat, lastReview, now, loadCourseExercises);
}

interface CachedHistory {
  /** The chapter list it was made for, as JSON text. */
  capitole: string;
  zi: string;
  rezumat: Promise<HistorySummary>;
}

let cached: CachedHistory | null = null;

/** The snapshot from the summary kept for this run, made first when there is none or it is out of date. */
export async function currentProgressSnapshot(now: number = Date.now()): Promise<ProgressSnapshot> {
  const [capitole, lastReview] = await Promise.all([lista_capitole(), setare_citeste(REVIEW_DONE_SETTING)]);
  const key = JSON.stringify(capitole);
  const day = localDay(now);
  if (cached === null || cached.capitole !== key || cached.zi !== day) {
    // The attempts are read here, synchronously with taking the entry: a save sent before this
    // point is in what is read, one sent after it is added by `attemptSaveTracker`.
    const entry: CachedHistory = {
      capitole: key,
      zi: day,
      rezumat: loadHistorySummary(Promise.resolve(notionIdsOf(capitole))),
    };
    cached = entry;
    entry.rezumat.catch(() => {
      if (cached === entry) cached = null;
    });
  }
  const summary = await cached.rezumat;
  markStep('progres-rezumat');
  return finishSnapshot(capitole, summary, lastReview, now, keptCourseExercises);
}

/** The course's exercises, read once per run and chapter list: the set files do not change while it runs. */
let keptExercises: { capitole: string; exercitii: Promise<CourseExercise[]> } | null = null;

function keptCourseExercises(capitole: readonly Capitol[]): Promise<CourseExercise[]> {
  const key = JSON.stringify(capitole);
  if (keptExercises === null || keptExercises.capitole !== key) {
    const entry = { capitole: key, exercitii: loadCourseExercises(capitole) };
    keptExercises = entry;
    // A failed read (a broken set) is tried again by the next snapshot.
    entry.exercitii.catch(() => {
      if (keptExercises === entry) keptExercises = null;
    });
  }
  return keptExercises.exercitii;
}

/** Forgets the kept summary (and exercises), so the next snapshot reads the whole history again. */
export function forgetProgressSummary(): void {
  cached = null;
  keptExercises = null;
}

/**
 * Taken just before an attempt is sent to the store; called with the stored attempt once the
 * store acknowledged it. The kept summary takes it in only when its history was read before the
 * save was sent (a later read already holds it).
 */
export function attemptSaveTracker(): (stored: Incercare) => void {
  const entry = cached;
  return (stored) => {
    if (entry === null || cached !== entry) return;
    entry.rezumat = entry.rezumat.then((summary) => {
      // An attempt stamped before one already taken in needs the history read again.
      if (!addToHistory(summary, stored) && cached === entry) cached = null;
      return summary;
    });
  };
}

/** Imports a progress file; whatever the outcome, the next snapshot reads the history again. */
export async function importProgress(json: string): Promise<void> {
  try {
    await importa_progres(json);
  } finally {
    forgetProgressSummary();
  }
}

async function finishSnapshot(
  capitole: Capitol[],
  summary: HistorySummary,
  lastReview: string | null,
  now: number,
  courseExercises: (capitole: readonly Capitol[]) => Promise<CourseExercise[]>,
): Promise<ProgressSnapshot> {
  const notions = capitole.flatMap((c) => c.notiuni);
  const stari = masteryStates(summary.mastery);
  const numarIncercari = summary.numar;
  const run = summary.celMaiBunSir;
  const streak = reviewStreakOf(summary);

  let recapitulare = selectDailyReview(stari, now, lastReview);
  let exercitiiRecapitulare: CourseExercise[] = [];
  // Gathering the review's exercises needs every set of the course: only when it matters.
  if (recapitulare.obligatorie) {
    exercitiiRecapitulare = pickReviewExercises(
      [...recapitulare.scadente, ...recapitulare.slabe],
      await courseExercises(capitole),
      DAILY_REVIEW_SIZE,
      daySeed(localDay(now)),
    );
    // A review without exercises is never mandatory.
    if (exercitiiRecapitulare.length === 0) recapitulare = { ...recapitulare, obligatorie: false };
  }
  markStep('progres-recapitulare');

  const pregatire = olympiadReadiness(stari, notions);
  const achievements = achievementsFrom(
    stari,
    run,
    streak,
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

  markStep('progres-instantaneu');
  return { capitole, numarIncercari, stari, recapitulare, exercitiiRecapitulare, pregatire, realizari };
}

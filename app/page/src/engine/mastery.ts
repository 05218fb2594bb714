// Mastery stage, review schedule and statistics of every notion, derived from all
// stored attempts; the daily review, its exercises and the olympiad readiness.
import type { Incercare, Notiune } from '../records';
import { addCalendarDays, localDay, momentTime } from './calendar';
import { MISTAKE_CATEGORIES, mistakeCategory, type MistakeCategory } from './mistakes';
import { RandomSource } from './random';
import type { CourseExercise } from './session';

export const MASTERY_STAGES = ['noua', 'in-lucru', 'stiuta', 'stapanita'] as const;
export type MasteryStage = (typeof MASTERY_STAGES)[number];

export const MASTERY_STAGE_LABELS: Readonly<Record<MasteryStage, string>> = {
  noua: 'Nouă',
  'in-lucru': 'În lucru',
  stiuta: 'Știută',
  stapanita: 'Stăpânită',
};

/** Readiness weight of each stage. */
export const MASTERY_STAGE_WEIGHTS: Readonly<Record<MasteryStage, number>> = {
  noua: 0,
  'in-lucru': 0.35,
  stiuta: 0.75,
  stapanita: 1,
};

/** Days between successful reviews of a known notion, by review step. */
export const REVIEW_INTERVALS = [1, 2, 4, 14] as const;
export const MASTERED_INTERVAL_DAYS = 60;
const LEARNING_WINDOW = 10;
export const REVIEW_SET_PREFIX = 'recapitulare/';
export const DAILY_REVIEW_SIZE = 8;

export interface NotionState {
  id: string;
  treapta: MasteryStage;
  /** Index into REVIEW_INTERVALS; 4 once mastered. */
  etapa: number;
  /** When the next review is due (ms since the epoch); null unless known. */
  scadenta: number | null;
  total: number;
  reusite: number;
  procent: number;
  timpMediu: number | null;
  timpi: { moment: string; ms: number }[];
  greseli: Record<MistakeCategory, number>;
}

export interface DailyReview {
  scadente: string[];
  slabe: string[];
  facutaAzi: boolean;
  obligatorie: boolean;
}

export function isKnown(stage: MasteryStage): boolean {
  return stage === 'stiuta' || stage === 'stapanita';
}

export function isCleanSuccess(attempt: Incercare): boolean {
  return attempt.corect && attempt.indicii === 0 && !attempt.a_vazut_rezolvarea;
}

export function isReviewAttempt(attempt: Incercare): boolean {
  return attempt.set_id.startsWith(REVIEW_SET_PREFIX);
}

export interface Tracker {
  state: NotionState;
  /** Clean-success flags of the last counted learning attempts. */
  window: boolean[];
  /** How many of `window` are clean, kept with it so a step does not count them again. */
  cleanInWindow: number;
  learningCount: number;
  /** localDay of `scadenta`, kept with it so the pass does not recompute it per attempt. */
  dueDay: string | null;
}

function setDue(tracker: Tracker, time: number | null): void {
  tracker.state.scadenta = time;
  tracker.dueDay = time === null ? null : localDay(time);
}

function newTracker(id: string): Tracker {
  const greseli = Object.fromEntries(MISTAKE_CATEGORIES.map((c) => [c, 0])) as Record<MistakeCategory, number>;
  return {
    state: {
      id,
      treapta: 'noua',
      etapa: 0,
      scadenta: null,
      total: 0,
      reusite: 0,
      procent: 0,
      timpMediu: null,
      timpi: [],
      greseli,
    },
    window: [],
    cleanInWindow: 0,
    learningCount: 0,
    dueDay: null,
  };
}

function reviewStep(tracker: Tracker, clean: boolean, time: number): void {
  const { state } = tracker;
  if (clean) {
    state.etapa = Math.min(state.etapa + 1, 4);
    if (state.etapa === 4) {
      state.treapta = 'stapanita';
      setDue(tracker, addCalendarDays(time, MASTERED_INTERVAL_DAYS));
    } else {
      setDue(tracker, addCalendarDays(time, REVIEW_INTERVALS[state.etapa]));
    }
  } else if (state.treapta === 'stapanita') {
    state.treapta = 'stiuta';
    state.etapa = 0;
    setDue(tracker, addCalendarDays(time, 1));
  } else {
    // A failed review of a known notion sends it back to learning from scratch.
    state.treapta = 'in-lucru';
    state.etapa = 0;
    setDue(tracker, null);
    tracker.window = [];
    tracker.cleanInWindow = 0;
    tracker.learningCount = 0;
  }
}

function learningStep(tracker: Tracker, clean: boolean, time: number): void {
  const { state } = tracker;
  tracker.window.push(clean);
  if (clean) tracker.cleanInWindow += 1;
  if (tracker.window.length > LEARNING_WINDOW && tracker.window.shift()) tracker.cleanInWindow -= 1;
  tracker.learningCount += 1;
  state.treapta = 'in-lucru';
  const cleanCount = tracker.cleanInWindow;
  // At least 80 % clean, in integers so that 4 of 5 is not lost to rounding.
  if (tracker.learningCount >= 4 && cleanCount * 5 >= tracker.window.length * 4) {
    state.treapta = 'stiuta';
    state.etapa = 0;
    setDue(tracker, addCalendarDays(time, REVIEW_INTERVALS[0]));
  }
}

function byMoment(attempts: readonly Incercare[]): Incercare[] {
  // Array.prototype.sort is stable: attempts with equal stamps keep their stored order.
  return [...attempts].sort((a, b) => {
    const x = a.moment ?? '';
    const y = b.moment ?? '';
    return x < y ? -1 : x > y ? 1 : 0;
  });
}

/**
 * The mastery pass in progress: attempts are fed in time order, one at a time, so a computed
 * history can be brought up to date with each new answer instead of being redone.
 */
export interface MasteryProgress {
  trackers: Map<string, Tracker>;
  /** Stamp of the latest attempt fed in; a later one with an earlier stamp needs a new pass. */
  lastMoment: string;
}

export function startMastery(notionIds: readonly string[]): MasteryProgress {
  const trackers = new Map<string, Tracker>();
  for (const id of notionIds) if (!trackers.has(id)) trackers.set(id, newTracker(id));
  return { trackers, lastMoment: '' };
}

/** Feeds one attempt; false (and nothing changed) when it is older than one already fed in. */
export function addToMastery(progress: MasteryProgress, attempt: Incercare): boolean {
  const moment = attempt.moment ?? '';
  if (moment < progress.lastMoment) return false;
  progress.lastMoment = moment;
  const { trackers } = progress;
  const time = momentTime(attempt.moment);
  const clean = isCleanSuccess(attempt);
  const review = isReviewAttempt(attempt);
  const category = mistakeCategory(attempt.greseala);
  let day: string | null = null;
  // A notion listed twice on one exercise is still trained once by one answer.
  const notions = attempt.notiuni.length > 1 ? new Set(attempt.notiuni) : attempt.notiuni;
  for (const id of notions) {
    let tracker = trackers.get(id);
    if (!tracker) {
      tracker = newTracker(id);
      trackers.set(id, tracker);
    }
    const { state } = tracker;
    state.total += 1;
    if (clean) {
      state.reusite += 1;
      state.timpi.push({ moment: attempt.moment, ms: attempt.timp_ms });
    }
    if (category) state.greseli[category] += 1;

    if (isKnown(state.treapta)) {
      // Ordinary practice neither promotes nor demotes a known notion; an early review is only counted.
      if (review && tracker.dueDay !== null && (day ??= localDay(time)) >= tracker.dueDay) {
        reviewStep(tracker, clean, time);
      }
      continue;
    }
    learningStep(tracker, clean, time);
  }
  return true;
}

/** The states as they stand, detached from the pass (it may go on). */
export function masteryStates(progress: MasteryProgress): Map<string, NotionState> {
  const states = new Map<string, NotionState>();
  for (const [id, { state, window }] of progress.trackers) {
    let procent = 0;
    if (window.length > 0) procent = window.filter(Boolean).length / window.length;
    else if (state.total > 0) procent = state.reusite / state.total;
    const timpMediu =
      state.timpi.length > 0 ? Math.round(state.timpi.reduce((sum, t) => sum + t.ms, 0) / state.timpi.length) : null;
    states.set(id, {
      ...state,
      timpi: [...state.timpi],
      greseli: { ...state.greseli },
      procent,
      timpMediu,
    });
  }
  return states;
}

/** Every attempt fed in time order into a new pass. */
export function masteryOf(attempts: readonly Incercare[], notionIds: readonly string[]): MasteryProgress {
  const progress = startMastery(notionIds);
  for (const attempt of byMoment(attempts)) addToMastery(progress, attempt);
  return progress;
}

/** One pass over the attempts in time order; notions met only in attempts are added after the given ones. */
export function computeMastery(attempts: readonly Incercare[], notionIds: readonly string[]): Map<string, NotionState> {
  return masteryStates(masteryOf(attempts, notionIds));
}

export function selectDailyReview(
  states: ReadonlyMap<string, NotionState>,
  today: number | Date,
  lastReviewDay: string | null | undefined,
): DailyReview {
  const day = localDay(today);
  const all = [...states.values()];
  const scadente = all
    .filter((s) => isKnown(s.treapta) && s.scadenta !== null && localDay(s.scadenta) <= day)
    .map((s) => s.id);
  const slabe = all
    .filter((s) => s.treapta === 'in-lucru' && s.total >= 2 && s.procent < 0.6)
    .sort((a, b) => a.procent - b.procent)
    .slice(0, 3)
    .map((s) => s.id);
  const facutaAzi = lastReviewDay === day;
  return { scadente, slabe, facutaAzi, obligatorie: !facutaAzi && (scadente.length > 0 || slabe.length > 0) };
}

export function exerciseKey(exercise: CourseExercise): string {
  return `${exercise.setId}/${exercise.ex.id}`;
}

/** Round-robin over one shuffled queue per notion, never choosing an exercise twice. */
export function pickReviewExercises(
  notionIds: readonly string[],
  exercises: readonly CourseExercise[],
  count: number,
  seed: number,
): CourseExercise[] {
  const draw = RandomSource(seed);
  const queues = notionIds.map((id) =>
    exercises
      .filter((e) => e.ex.notiuni.includes(id))
      .map((exercise) => ({ exercise, key: draw() }))
      .sort((a, b) => a.key - b.key)
      .map((entry) => entry.exercise),
  );
  const fronts = queues.map(() => 0);
  const chosen: CourseExercise[] = [];
  const chosenKeys = new Set<string>();
  const pending = () => queues.some((queue, i) => fronts[i] < queue.length);
  while (chosen.length < count && pending()) {
    for (let i = 0; i < queues.length && chosen.length < count; i++) {
      const queue = queues[i];
      while (fronts[i] < queue.length) {
        const candidate = queue[fronts[i]++];
        const key = exerciseKey(candidate);
        if (!chosenKeys.has(key)) {
          chosenKeys.add(key);
          chosen.push(candidate);
          break;
        }
      }
    }
  }
  return chosen;
}

/** Olympiad-weighted share of the course's notions, by their stages' weights. */
export function olympiadReadiness(states: ReadonlyMap<string, NotionState>, notions: readonly Notiune[]): number {
  let weighted = 0;
  let total = 0;
  for (const notion of notions) {
    const stage = states.get(notion.id)?.treapta ?? 'noua';
    weighted += notion.frecventa_olimpiada * MASTERY_STAGE_WEIGHTS[stage];
    total += notion.frecventa_olimpiada;
  }
  return total === 0 ? 0 : weighted / total;
}

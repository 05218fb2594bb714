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
const WINDOW_BITS = (1 << LEARNING_WINDOW) - 1;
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

/** A notion's state while the pass goes on; its clean successes' times are kept in `timpi`. */
export type TrackedState = Omit<NotionState, 'timpi'>;

/** Every clean success's stamp and `timp_ms`, in the order taken in (append-only). */
interface CleanTimes {
  times: number[];
  ms: number[];
  sumMs: number;
  /** Stamp texts that are not the fixed form of their time, by index (rare: imports). */
  texts: Map<number, string> | null;
}

export interface Tracker {
  state: TrackedState;
  timpi: CleanTimes;
  /** Clean-success flags of the last counted learning attempts, newest in the lowest bit. */
  window: number;
  /** How many attempts `window` holds (at most LEARNING_WINDOW). */
  windowLength: number;
  /** How many of `window` are clean, kept with it so a step does not count them again. */
  cleanInWindow: number;
  learningCount: number;
  /** localDay of `scadenta`, kept with it so the pass does not recompute it per attempt. */
  dueDay: string | null;
}

/** The local day of a time; a pass passes its own cached one (see `dayCache`). */
export type DayOf = (time: number) => string;

/**
 * localDay with the last day's bounds remembered: a history in time order mostly stays within
 * one day, and a Date per attempt is most of a pass's cost. One per pass (the time zone is read
 * when a day is first met).
 */
export function dayCache(): DayOf {
  let start = 0;
  let end = -1;
  let day = '';
  return (time) => {
    if (time < start || time >= end) {
      const d = new Date(time);
      day = localDay(d);
      start = new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();
      end = new Date(d.getFullYear(), d.getMonth(), d.getDate() + 1).getTime();
      // A day whose midnight a time-zone change skips: remember nothing rather than a wrong span.
      if (!(time >= start && time < end)) end = -1;
    }
    return day;
  };
}

function setDue(tracker: Tracker, time: number | null, dayOf: DayOf): void {
  tracker.state.scadenta = time;
  tracker.dueDay = time === null ? null : dayOf(time);
}

function newTrackedState(id: string): TrackedState {
  const greseli = Object.fromEntries(MISTAKE_CATEGORIES.map((c) => [c, 0])) as Record<MistakeCategory, number>;
  return { id, treapta: 'noua', etapa: 0, scadenta: null, total: 0, reusite: 0, procent: 0, timpMediu: null, greseli };
}

/** A notion no attempt has reached yet: new, with nothing counted. */
export function newNotionState(id: string): NotionState {
  return { ...newTrackedState(id), timpi: [] };
}

function newTracker(id: string): Tracker {
  return {
    state: newTrackedState(id),
    timpi: { times: [], ms: [], sumMs: 0, texts: null },
    window: 0,
    windowLength: 0,
    cleanInWindow: 0,
    learningCount: 0,
    dueDay: null,
  };
}

function reviewStep(tracker: Tracker, clean: boolean, time: number, dayOf: DayOf): void {
  const { state } = tracker;
  if (clean) {
    state.etapa = Math.min(state.etapa + 1, 4);
    if (state.etapa === 4) {
      state.treapta = 'stapanita';
      setDue(tracker, addCalendarDays(time, MASTERED_INTERVAL_DAYS), dayOf);
    } else {
      setDue(tracker, addCalendarDays(time, REVIEW_INTERVALS[state.etapa]), dayOf);
    }
  } else if (state.treapta === 'stapanita') {
    state.treapta = 'stiuta';
    state.etapa = 0;
    setDue(tracker, addCalendarDays(time, 1), dayOf);
  } else {
    // A failed review of a known notion sends it back to learning from scratch.
    state.treapta = 'in-lucru';
    state.etapa = 0;
    setDue(tracker, null, dayOf);
    tracker.window = 0;
    tracker.windowLength = 0;
    tracker.cleanInWindow = 0;
    tracker.learningCount = 0;
  }
}

function learningStep(tracker: Tracker, clean: boolean, time: number, dayOf: DayOf): void {
  const { state } = tracker;
  // The window is a bit row, not an array: this step runs for most answers of a long history.
  if (tracker.windowLength < LEARNING_WINDOW) tracker.windowLength += 1;
  else if ((tracker.window >> (LEARNING_WINDOW - 1)) & 1) tracker.cleanInWindow -= 1;
  tracker.window = ((tracker.window << 1) | (clean ? 1 : 0)) & WINDOW_BITS;
  if (clean) tracker.cleanInWindow += 1;
  tracker.learningCount += 1;
  state.treapta = 'in-lucru';
  const cleanCount = tracker.cleanInWindow;
  // At least 80 % clean, in integers so that 4 of 5 is not lost to rounding.
  if (tracker.learningCount >= 4 && cleanCount * 5 >= tracker.windowLength * 4) {
    state.treapta = 'stiuta';
    state.etapa = 0;
    setDue(tracker, addCalendarDays(time, REVIEW_INTERVALS[0]), dayOf);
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

/** One answer as the pass takes it in. */
export interface MasteryAnswer {
  /** The stamp's time (ms since the epoch; the epoch for a missing or unreadable stamp). */
  time: number;
  /** The stamp's text when it is not the fixed form of `time` (toISOString); else undefined. */
  text: string | undefined;
  clean: boolean;
  review: boolean;
  category: MistakeCategory | null | undefined;
  ms: number;
}

/** The trackers of an answer's notions, each once, made (after the given ones) where missing. */
export function trackersOf(progress: MasteryProgress, notions: readonly string[]): Tracker[] {
  const { trackers } = progress;
  // A notion listed twice on one exercise is still trained once by one answer.
  const ids = notions.length > 1 ? new Set(notions) : notions;
  const found: Tracker[] = [];
  for (const id of ids) {
    let tracker = trackers.get(id);
    if (!tracker) {
      tracker = newTracker(id);
      trackers.set(id, tracker);
    }
    found.push(tracker);
  }
  return found;
}

/** Feeds one answer to its notions' trackers; answers come in time order. */
export function feedMastery(trackers: readonly Tracker[], answer: MasteryAnswer, dayOf: DayOf): void {
  const { time, clean, review, category } = answer;
  let day: string | null = null;
  // Indexed, not for…of: this runs for every answer of a long history, often in a worker whose
  // engine has just started and has not yet compiled the iterator it would call.
  for (let t = 0; t < trackers.length; t++) {
    const tracker = trackers[t];
    const { state } = tracker;
    state.total += 1;
    if (clean) {
      state.reusite += 1;
      const { timpi } = tracker;
      if (answer.text !== undefined) (timpi.texts ??= new Map()).set(timpi.times.length, answer.text);
      timpi.times.push(time);
      timpi.ms.push(answer.ms);
      timpi.sumMs += answer.ms;
    }
    if (category) state.greseli[category] += 1;

    if (isKnown(state.treapta)) {
      // Ordinary practice neither promotes nor demotes a known notion; an early review is only counted.
      if (review && tracker.dueDay !== null && (day ??= dayOf(time)) >= tracker.dueDay) {
        reviewStep(tracker, clean, time, dayOf);
      }
      continue;
    }
    learningStep(tracker, clean, time, dayOf);
  }
}

/** The text of a stored stamp when it is not the fixed form of its time. */
export function oddStampText(moment: string, time: number): string | undefined {
  return new Date(time).toISOString() === moment ? undefined : moment;
}

/** Feeds one attempt; false (and nothing changed) when it is older than one already fed in. */
export function addToMastery(progress: MasteryProgress, attempt: Incercare, dayOf: DayOf = localDay): boolean {
  const moment = attempt.moment ?? '';
  if (moment < progress.lastMoment) return false;
  progress.lastMoment = moment;
  const time = momentTime(attempt.moment);
  feedMastery(
    trackersOf(progress, attempt.notiuni),
    {
      time,
      text: oddStampText(attempt.moment, time),
      clean: isCleanSuccess(attempt),
      review: isReviewAttempt(attempt),
      category: mistakeCategory(attempt.greseala),
      ms: attempt.timp_ms,
    },
    dayOf,
  );
  return true;
}

function timpiList(timpi: CleanTimes, count: number): NotionState['timpi'] {
  const list: NotionState['timpi'] = [];
  for (let i = 0; i < count; i++) {
    list.push({ moment: timpi.texts?.get(i) ?? new Date(timpi.times[i]).toISOString(), ms: timpi.ms[i] });
  }
  return list;
}

/**
 * The states as they stand, detached from the pass (it may go on). Each state's `timpi` list is
 * written out only when read: most views never read it, and it holds every clean success.
 */
export function masteryStates(progress: MasteryProgress): Map<string, NotionState> {
  const states = new Map<string, NotionState>();
  for (const [id, { state, windowLength, cleanInWindow, timpi }] of progress.trackers) {
    let procent = 0;
    if (windowLength > 0) procent = cleanInWindow / windowLength;
    else if (state.total > 0) procent = state.reusite / state.total;
    const count = timpi.times.length;
    const timpMediu = count > 0 ? Math.round(timpi.sumMs / count) : null;
    let written: NotionState['timpi'] | undefined;
    const copy = { ...state, greseli: { ...state.greseli }, procent, timpMediu } as NotionState;
    Object.defineProperty(copy, 'timpi', {
      enumerable: true,
      get: () => (written ??= timpiList(timpi, count)),
    });
    states.set(id, copy);
  }
  return states;
}

/** Every attempt fed in time order into a new pass. */
export function masteryOf(attempts: readonly Incercare[], notionIds: readonly string[]): MasteryProgress {
  const progress = startMastery(notionIds);
  const dayOf = dayCache();
  for (const attempt of byMoment(attempts)) addToMastery(progress, attempt, dayOf);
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

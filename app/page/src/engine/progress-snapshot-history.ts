// What the progress snapshot keeps of the whole answer history: the mastery pass and the two
// achievement figures that depend on every attempt, built once and brought up to date per answer.
import type { Incercare } from '../records';
import type { IstoricIncercari } from '../records/attempt-history';
import { dayStreak } from './achievements';
import { localDay, momentTime } from './calendar';
import {
  REVIEW_SET_PREFIX,
  addToMastery,
  dayCache,
  feedMastery,
  isCleanSuccess,
  isReviewAttempt,
  masteryOf,
  startMastery,
  trackersOf,
  type DayOf,
  type MasteryAnswer,
  type MasteryProgress,
  type Tracker,
} from './mastery';
import { mistakeCategory } from './mistakes';

export interface HistorySummary {
  mastery: MasteryProgress;
  /** Attempts taken in. */
  numar: number;
  /** Clean successes at the end of the history, in stored order. */
  sirCurent: number;
  /** Longest run of clean successes, in stored order. */
  celMaiBunSir: number;
  /** Local days with a review attempt. */
  zileRecapitulare: Set<string>;
}

function emptySummary(mastery: MasteryProgress): HistorySummary {
  return { mastery, numar: 0, sirCurent: 0, celMaiBunSir: 0, zileRecapitulare: new Set() };
}

/** Counts one attempt in stored order. */
function countAttempt(summary: HistorySummary, clean: boolean, review: boolean, day: () => string): void {
  summary.numar += 1;
  summary.sirCurent = clean ? summary.sirCurent + 1 : 0;
  summary.celMaiBunSir = Math.max(summary.celMaiBunSir, summary.sirCurent);
  if (review) summary.zileRecapitulare.add(day());
}

const countStored = (summary: HistorySummary, attempt: Incercare, dayOf: DayOf) =>
  countAttempt(summary, isCleanSuccess(attempt), isReviewAttempt(attempt), () => dayOf(momentTime(attempt.moment)));

/** The whole history, in stored order, for the given notions. */
export function summariseHistory(attempts: readonly Incercare[], notionIds: readonly string[]): HistorySummary {
  const summary = emptySummary(masteryOf(attempts, notionIds));
  const dayOf = dayCache();
  for (const attempt of attempts) countStored(summary, attempt, dayOf);
  return summary;
}

/**
 * The same summary from the host's compact columns, without a record per attempt: the attempts
 * are read by index, in time order for the mastery pass and in stored order for the counts.
 */
export function summariseColumns(history: IstoricIncercari, notionIds: readonly string[]): HistorySummary {
  const { cod, greseala, timp, moment, momente } = history;
  const count = cod.length;
  const times = new Float64Array(count);
  let previous = 0;
  for (let i = 0; i < count; i++) times[i] = previous += moment[i];
  // Stamps not of the fixed form: their own time and text; the texts then decide the order.
  const odd = new Map<number, string>();
  for (const [index, text] of momente) {
    odd.set(index, text);
    times[index] = momentTime(text);
  }
  const textOf = (i: number) => odd.get(i) ?? new Date(times[i]).toISOString();
  const order = timeOrder(times, odd.size === 0 ? null : textOf);

  const categories = history.greseli.map(mistakeCategory);
  const reviewGroup = history.grupuri.map(([setId]) => setId.startsWith(REVIEW_SET_PREFIX));
  const mastery = startMastery(notionIds);
  // Each group's trackers are looked up when the pass first meets it, so notions outside the course
  // are added in the order the pass meets them.
  const groupTrackers: (Tracker[] | undefined)[] = new Array(history.grupuri.length);
  const dayOf = dayCache();
  const answer: MasteryAnswer = { time: 0, text: undefined, clean: false, review: false, category: null, ms: 0 };
  for (let k = 0; k < count; k++) {
    const i = order === null ? k : order[k];
    const code = cod[i];
    const group = code >> 3;
    answer.time = times[i];
    answer.text = odd.size === 0 ? undefined : odd.get(i);
    answer.clean = (code & 7) === 6;
    answer.review = reviewGroup[group];
    answer.category = greseala[i] === 0 ? null : categories[greseala[i] - 1];
    answer.ms = timp[i];
    const trackers = (groupTrackers[group] ??= trackersOf(
      mastery,
      history.grupuri[group][1].map((n) => history.notiuni[n]),
    ));
    feedMastery(trackers, answer, dayOf);
  }
  if (count > 0) mastery.lastMoment = textOf(order === null ? count - 1 : order[count - 1]);

  const summary = emptySummary(mastery);
  let time = 0;
  const dayOfTime = () => dayOf(time);
  for (let i = 0; i < count; i++) {
    time = times[i];
    countAttempt(summary, (cod[i] & 7) === 6, reviewGroup[cod[i] >> 3], dayOfTime);
  }
  return summary;
}

/**
 * The attempts' indexes in time order, stable for equal stamps; null when stored order already is.
 * With `textOf`, stamps are ordered by their texts, as the record pass orders them.
 */
function timeOrder(times: Float64Array, textOf: ((i: number) => string) | null): Uint32Array | null {
  if (textOf === null) {
    let sorted = true;
    for (let i = 1; i < times.length && sorted; i++) sorted = times[i - 1] <= times[i];
    if (sorted) return null;
    return Uint32Array.from(times.keys()).sort((a, b) => times[a] - times[b] || a - b);
  }
  const texts = Array.from(times, (_, i) => textOf(i));
  return Uint32Array.from(times.keys()).sort((a, b) => (texts[a] < texts[b] ? -1 : texts[a] > texts[b] ? 1 : a - b));
}

/**
 * Takes in one attempt stored after all the others. False, with nothing changed, when its stamp
 * is older than the newest taken in: only a pass from scratch can place it.
 */
export function addToHistory(summary: HistorySummary, attempt: Incercare): boolean {
  if (!addToMastery(summary.mastery, attempt)) return false;
  countStored(summary, attempt, localDay);
  return true;
}

export function reviewStreakOf(summary: HistorySummary): number {
  return dayStreak(summary.zileRecapitulare);
}

// What the progress snapshot keeps of the whole answer history: the mastery pass and the two
// achievement figures that depend on every attempt, built once and brought up to date per answer.
import type { Incercare } from '../records';
import { dayStreak } from './achievements';
import { localDay, momentTime } from './calendar';
import { addToMastery, isCleanSuccess, isReviewAttempt, masteryOf, type MasteryProgress } from './mastery';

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

function countAttempt(summary: HistorySummary, attempt: Incercare): void {
  summary.numar += 1;
  summary.sirCurent = isCleanSuccess(attempt) ? summary.sirCurent + 1 : 0;
  summary.celMaiBunSir = Math.max(summary.celMaiBunSir, summary.sirCurent);
  if (isReviewAttempt(attempt)) summary.zileRecapitulare.add(localDay(momentTime(attempt.moment)));
}

/** The whole history, in stored order, for the given notions. */
export function summariseHistory(attempts: readonly Incercare[], notionIds: readonly string[]): HistorySummary {
  const summary: HistorySummary = {
    mastery: masteryOf(attempts, notionIds),
    numar: 0,
    sirCurent: 0,
    celMaiBunSir: 0,
    zileRecapitulare: new Set(),
  };
  for (const attempt of attempts) countAttempt(summary, attempt);
  return summary;
}

/**
 * Takes in one attempt stored after all the others. False, with nothing changed, when its stamp
 * is older than the newest taken in: only a pass from scratch can place it.
 */
export function addToHistory(summary: HistorySummary, attempt: Incercare): boolean {
  if (!addToMastery(summary.mastery, attempt)) return false;
  countAttempt(summary, attempt);
  return true;
}

export function reviewStreakOf(summary: HistorySummary): number {
  return dayStreak(summary.zileRecapitulare);
}

// The six achievements and how far the pupil is from each.
import type { Incercare } from '../records';
import { DAY_MS, localDay, localNoon, momentTime } from './calendar';
import { isCleanSuccess, isKnown, isReviewAttempt, type NotionState } from './mastery';

export interface Achievement {
  id: string;
  titlu: string;
  descriere: string;
  indeplinita: boolean;
  progres: string;
}

export interface ChapterNotions {
  id: string;
  notiuni: readonly string[];
}

/** Longest run of consecutive clean successes, in stored order. */
export function bestCleanRun(attempts: readonly Incercare[]): number {
  let best = 0;
  let run = 0;
  for (const attempt of attempts) {
    run = isCleanSuccess(attempt) ? run + 1 : 0;
    if (run > best) best = run;
  }
  return best;
}

/** Longest run of consecutive calendar days with a review attempt. */
export function reviewStreak(attempts: readonly Incercare[]): number {
  return dayStreak(new Set(attempts.filter(isReviewAttempt).map((a) => localDay(momentTime(a.moment)))));
}

/** Longest run of consecutive calendar days among distinct local days. */
export function dayStreak(distinctDays: Iterable<string>): number {
  const days = [...distinctDays].sort();
  let best = 0;
  let run = 0;
  let previousNoon = Number.NaN;
  for (const day of days) {
    const noon = localNoon(day);
    // Noons of neighbouring days are 23, 24 or 25 hours apart: rounding absorbs a DST change.
    run = Math.round((noon - previousNoon) / DAY_MS) === 1 ? run + 1 : 1;
    previousNoon = noon;
    if (run > best) best = run;
  }
  return best;
}

export function evaluateAchievements(
  states: ReadonlyMap<string, NotionState>,
  attempts: readonly Incercare[],
  chapters: readonly ChapterNotions[],
  readiness: number,
): Achievement[] {
  return achievementsFrom(states, bestCleanRun(attempts), reviewStreak(attempts), chapters, readiness);
}

/** The achievements from the two figures that need the whole history, worked out beforehand. */
export function achievementsFrom(
  states: ReadonlyMap<string, NotionState>,
  run: number,
  streak: number,
  chapters: readonly ChapterNotions[],
  readiness: number,
): Achievement[] {
  let known = 0;
  let mastered = 0;
  for (const state of states.values()) {
    if (isKnown(state.treapta)) known += 1;
    if (state.treapta === 'stapanita') mastered += 1;
  }

  let best: { known: number; total: number; share: number } | null = null;
  for (const chapter of chapters) {
    const chapterKnown = chapter.notiuni.filter((id) => {
      const state = states.get(id);
      return state !== undefined && isKnown(state.treapta);
    }).length;
    const share = chapterKnown / Math.max(1, chapter.notiuni.length);
    if (best === null || share > best.share) best = { known: chapterKnown, total: chapter.notiuni.length, share };
  }

  return [
    {
      id: 'prima-stiuta',
      titlu: 'Prima noțiune știută',
      descriere: 'Ai rezolvat corect, fără indicii, cel puțin 80% din încercările la o noțiune.',
      indeplinita: known > 0,
      progres: `${known} știute`,
    },
    {
      id: 'prima-stapanita',
      titlu: 'Prima noțiune stăpânită',
      descriere: 'O noțiune a rămas știută la recapitulările de după 1, 3, 7 și 21 de zile.',
      indeplinita: mastered > 0,
      progres: `${mastered} stăpânite`,
    },
    {
      id: 'zece-la-rand',
      titlu: 'Zece la rând',
      descriere: '10 răspunsuri corecte la rând, fără indicii și fără să te uiți la rezolvare.',
      indeplinita: run >= 10,
      progres: `cel mai bun șir: ${Math.min(run, 10)} din 10`,
    },
    {
      id: 'recapitulare-7-zile',
      titlu: 'O săptămână de recapitulări',
      descriere: 'Ai făcut recapitularea 7 zile la rând.',
      indeplinita: streak >= 7,
      progres: `${Math.min(streak, 7)} din 7 zile`,
    },
    {
      id: 'capitol-stiut',
      titlu: 'Un capitol întreg',
      descriere: 'Toate noțiunile unui capitol sunt cel puțin știute.',
      indeplinita: best !== null && best.total > 0 && best.known === best.total,
      progres: best === null ? '0' : `${best.known} din ${best.total}`,
    },
    {
      id: 'olimpiada-50',
      titlu: 'Pe jumătate pregătit',
      descriere: 'Pregătirea pentru olimpiadă a trecut de 50%.',
      indeplinita: readiness >= 0.5,
      progres: `${Math.round(readiness * 100)}%`,
    },
  ];
}

// The statistics text that the teacher's weekly report is written from.
import type { Capitol, Incercare } from '../records';
import { momentTime } from './calendar';
import { MASTERY_STAGE_LABELS, type NotionState } from './mastery';
import { MISTAKE_CATEGORIES, MISTAKE_CATEGORY_LABELS } from './mistakes';

export const WEEK_MS = 604_800_000;

/** What the text is made of: the progress snapshot with the attempts it was computed from. */
export interface WeeklyInput {
  capitole: readonly Capitol[];
  stari: ReadonlyMap<string, NotionState>;
  pregatire: number;
  incercari: readonly Incercare[];
}

const percent = (share: number) => `${Math.round(share * 100)}%`;

/** A mean time in milliseconds as rounded seconds, or "–" without one. */
export function secondsText(ms: number | null): string {
  return ms === null ? '–' : `${Math.round(ms / 1000)} s`;
}

function notionLine(name: string, state: NotionState | undefined): string {
  if (!state) return `${name}: ${MASTERY_STAGE_LABELS.noua}, 0 încercări, 0% reușite, timp mediu –`;
  const line =
    `${name}: ${MASTERY_STAGE_LABELS[state.treapta]}, ${state.total} încercări, ` +
    `${percent(state.procent)} reușite, timp mediu ${secondsText(state.timpMediu)}`;
  const mistakes = MISTAKE_CATEGORIES.filter((c) => state.greseli[c] > 0).map(
    (c) => `${MISTAKE_CATEGORY_LABELS[c]} ${state.greseli[c]}`,
  );
  return mistakes.length === 0 ? line : `${line}, greșeli: ${mistakes.join(', ')}`;
}

/**
 * The last seven days (7 × 24 h up to `now`; attempts without a stamp never count), the
 * readiness, then one line per notion of the course.
 */
export function weeklyStatistics(snapshot: WeeklyInput, now: number): string {
  let recent = 0;
  let correct = 0;
  for (const attempt of snapshot.incercari) {
    if (!attempt.moment) continue;
    const age = now - momentTime(attempt.moment);
    if (age < 0 || age > WEEK_MS) continue;
    recent += 1;
    if (attempt.corect) correct += 1;
  }
  const notions = snapshot.capitole.flatMap((c) => c.notiuni);
  return [
    `În ultimele 7 zile: ${recent} încercări, ${correct} corecte.`,
    `Pregătire pentru olimpiadă: ${percent(snapshot.pregatire)}.`,
    ...notions.map((n) => notionLine(n.nume, snapshot.stari.get(n.id))),
  ].join('\n');
}

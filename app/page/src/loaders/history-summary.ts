// The history summary's work, shared by its Web Worker and the window's fallback: parse the host's
// compact columns and make the summary, timing both. Imports nothing that talks to the host.
import { summariseColumns, type HistorySummary } from '../engine/progress-snapshot-history';
import type { IstoricIncercari } from '../records/attempt-history';

/** The host's JSON text of the history, or the history itself (preview). */
export interface HistoryRequest {
  istoric: string | IstoricIncercari;
  notiuni: string[];
}

/** How long the last summary took, in ms: reading the text and the pass (for the figures). */
export interface HistoryTimes {
  citire: number;
  calcul: number;
}

export type HistoryReply = { rezumat: HistorySummary; durate: HistoryTimes } | { eroare: string };

/** Parses and summarises; shared by the worker and the fallback here. */
export function summarise(request: HistoryRequest): { rezumat: HistorySummary; durate: HistoryTimes } {
  const start = performance.now();
  const history =
    typeof request.istoric === 'string' ? (JSON.parse(request.istoric) as IstoricIncercari) : request.istoric;
  const parsed = performance.now();
  const rezumat = summariseColumns(history, request.notiuni);
  return { rezumat, durate: { citire: parsed - start, calcul: performance.now() - parsed } };
}

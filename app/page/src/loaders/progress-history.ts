// Reads every stored attempt and summarises it in a Web Worker, so a long history never holds
// up the window; where there are no workers (tests), the same work runs here.
import { PreviewMode, invokeHostText, toate_incercarile } from '../access';
import { summariseHistory, type HistorySummary } from '../engine/progress-snapshot-history';
import type { Incercare } from '../records';

/** The host's JSON text of the attempts, or the attempts themselves (preview). */
export interface HistoryRequest {
  incercari: string | Incercare[];
  notiuni: string[];
}

export type HistoryReply = { rezumat: HistorySummary } | { eroare: string };

function inWorker(request: HistoryRequest): Promise<HistorySummary> {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL('./progress-history.worker.ts', import.meta.url), { type: 'module' });
    const finish = () => worker.terminate();
    worker.onmessage = ({ data }: MessageEvent<HistoryReply>) => {
      finish();
      if ('rezumat' in data) resolve(data.rezumat);
      else reject(new Error(data.eroare));
    };
    worker.onerror = (event) => {
      finish();
      reject(new Error(event.message || 'Calculul progresului s-a oprit.'));
    };
    worker.postMessage(request);
  });
}

/** Every stored attempt summarised for the given notions; rejects with the host's failure. */
export async function loadHistorySummary(notions: Promise<string[]>): Promise<HistorySummary> {
  const hasWorkers = typeof Worker !== 'undefined';
  // With a worker the host's text goes to it unparsed: parsing 100 000 attempts is whole-history work too.
  // The read is sent before anything is awaited, so it is ordered with the saves sent around it.
  const read = hasWorkers && !PreviewMode ? invokeHostText('toate_incercarile') : toate_incercarile();
  const [incercari, notionIds] = await Promise.all([read, notions]);
  const request: HistoryRequest = { incercari, notiuni: notionIds };
  if (!hasWorkers) {
    const attempts = typeof incercari === 'string' ? (JSON.parse(incercari) as Incercare[]) : incercari;
    return summariseHistory(attempts, notionIds);
  }
  return inWorker(request);
}

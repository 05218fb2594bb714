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

function here(request: HistoryRequest): HistorySummary {
  const attempts =
    typeof request.incercari === 'string' ? (JSON.parse(request.incercari) as Incercare[]) : request.incercari;
  return summariseHistory(attempts, request.notiuni);
}

/** In a worker; should the worker not start or fail to load, the same work runs here instead. */
function inWorker(request: HistoryRequest): Promise<HistorySummary> {
  let worker: Worker;
  try {
    worker = new Worker(new URL('./progress-history.worker.ts', import.meta.url), { type: 'module' });
  } catch {
    return Promise.resolve().then(() => here(request));
  }
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }: MessageEvent<HistoryReply>) => {
      worker.terminate();
      if ('rezumat' in data) resolve(data.rezumat);
      else reject(new Error(data.eroare));
    };
    worker.onerror = (event) => {
      worker.terminate();
      event.preventDefault();
      try {
        resolve(here(request));
      } catch (error) {
        reject(error instanceof Error ? error : new Error(String(error)));
      }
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
  return hasWorkers ? inWorker(request) : here(request);
}

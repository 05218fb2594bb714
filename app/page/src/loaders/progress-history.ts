// Reads the whole answer history in the host's compact columns and summarises it in a Web Worker,
// so a long history never holds up the window; where there are no workers (tests), the same work
// runs here.
import { PreviewMode, invokeHostText, istoric_incercari } from '../access';
import type { HistorySummary } from '../engine/progress-snapshot-history';
import { summarise, type HistoryReply, type HistoryRequest } from './history-summary';

/**
 * Performance mark set when a history summary is made; its detail holds HistoryTimes and `total`,
 * the ms from the request to the summary (read, parse and pass).
 */
export const HISTORY_SUMMARY_MARK = 'rezumat-istoric';

/**
 * Below this many characters of the host's text (about 2 000 attempts) the summary is made here,
 * in a few ms: waiting for a worker to start would cost more than the work, and a first lesson
 * with no answers yet waits for this summary.
 */
export const SHORT_HISTORY_CHARS = 40_000;

const isShort = (request: HistoryRequest) =>
  typeof request.istoric === 'string' && request.istoric.length < SHORT_HISTORY_CHARS;

/**
 * In a worker, started at once so that its start overlaps the host's read; should the worker not
 * start or fail to load, or the history turn out short, the same work runs here instead.
 */
function inWorker(request: Promise<HistoryRequest>): Promise<HistoryReply> {
  let worker: Worker;
  try {
    worker = new Worker(new URL('./progress-history.worker.ts', import.meta.url), { type: 'module' });
  } catch {
    return request.then(summarise);
  }
  return new Promise((resolve, reject) => {
    const fail = (error: unknown) => reject(error instanceof Error ? error : new Error(String(error)));
    worker.onmessage = ({ data }: MessageEvent<HistoryReply>) => {
      // One worker per summary, ended at once: nothing of it stays resident between summaries.
      worker.terminate();
      resolve(data);
    };
    worker.onerror = (event) => {
      worker.terminate();
      event.preventDefault();
      request.then(summarise).then(resolve, fail);
    };
    request.then(
      (ready) => {
        if (!isShort(ready)) return worker.postMessage(ready);
        worker.terminate();
        try {
          resolve(summarise(ready));
        } catch (error) {
          fail(error);
        }
      },
      (error: unknown) => {
        worker.terminate();
        fail(error);
      },
    );
  });
}

/** Every stored attempt summarised for the given notions; rejects with the host's failure. */
export async function loadHistorySummary(notions: Promise<string[]>): Promise<HistorySummary> {
  const start = performance.now();
  const hasWorkers = typeof Worker !== 'undefined';
  // With a worker the host's text goes to it unparsed: parsing a long history is whole-history work too.
  // The read is sent before anything is awaited, so it is ordered with the saves sent around it.
  const read = hasWorkers && !PreviewMode ? invokeHostText('istoric_incercari') : istoric_incercari();
  const request = Promise.all([read, notions]).then(([istoric, notiuni]): HistoryRequest => ({ istoric, notiuni }));
  const reply = hasWorkers ? await inWorker(request) : summarise(await request);
  if ('eroare' in reply) throw new Error(reply.eroare);
  if (typeof performance.mark === 'function')
    performance.mark(HISTORY_SUMMARY_MARK, { detail: { ...reply.durate, total: performance.now() - start } });
  return reply.rezumat;
}

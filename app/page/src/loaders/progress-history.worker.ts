// Off the window's thread: parses the whole answer history and makes its summary.
import { summariseHistory } from '../engine/progress-snapshot-history';
import type { HistoryRequest, HistoryReply } from './progress-history';

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<HistoryRequest>) => void) | null;
  postMessage(reply: HistoryReply): void;
};

scope.onmessage = ({ data }) => {
  try {
    const attempts = typeof data.incercari === 'string' ? JSON.parse(data.incercari) : data.incercari;
    scope.postMessage({ rezumat: summariseHistory(attempts, data.notiuni) });
  } catch (error) {
    scope.postMessage({ eroare: error instanceof Error ? error.message : String(error) });
  }
};

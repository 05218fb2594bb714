// Off the window's thread: parses the whole answer history and makes its summary.
import { summarise, type HistoryReply, type HistoryRequest } from './history-summary';

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<HistoryRequest>) => void) | null;
  postMessage(reply: HistoryReply): void;
};

scope.onmessage = ({ data }) => {
  let reply: HistoryReply;
  try {
    reply = summarise(data);
  } catch (error) {
    reply = { eroare: error instanceof Error ? error.message : String(error) };
  }
  scope.postMessage(reply);
};

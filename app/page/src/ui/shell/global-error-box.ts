// Errors that escape every region, collected one per line in a box fixed at the window's bottom.
export const GLOBAL_ERROR_ID = 'eroare-globala';

/** The window adds this query when it reloads the page after its web process died. */
export const RESTARTED_PARAM = 'repornit';
export const RESTARTED_TEXT = 'Pagina s-a oprit neașteptat și a fost repornită. Progresul salvat e în siguranță.';

function describe(reason: unknown): string {
  if (reason instanceof Error) return reason.stack || reason.message;
  if (typeof reason === 'string') return reason;
  return String(reason);
}

export function appendGlobalError(text: string, doc: Document = document): void {
  let box = doc.getElementById(GLOBAL_ERROR_ID);
  if (!box) {
    box = doc.createElement('pre');
    box.id = GLOBAL_ERROR_ID;
    box.className = 'eroare';
    box.setAttribute('role', 'alert');
    doc.body.appendChild(box);
  }
  box.textContent = box.textContent ? `${box.textContent}\n${text}` : text;
}

/** Tells the pupil once about a restart, and drops the mark so a later reload does not repeat it. */
function reportRestart(win: Window): void {
  const url = new URL(win.location.href);
  if (!url.searchParams.has(RESTARTED_PARAM)) return;
  appendGlobalError(RESTARTED_TEXT, win.document);
  url.searchParams.delete(RESTARTED_PARAM);
  win.history.replaceState(win.history.state, '', url.toString());
}

/** Installs the listeners once (and reports a restart); returns their removal. */
export function installGlobalErrorBox(win: Window = window): () => void {
  reportRestart(win);
  const onError = (event: ErrorEvent) => appendGlobalError(describe(event.error ?? event.message), win.document);
  const onRejection = (event: PromiseRejectionEvent) => appendGlobalError(describe(event.reason), win.document);
  win.addEventListener('error', onError);
  win.addEventListener('unhandledrejection', onRejection);
  return () => {
    win.removeEventListener('error', onError);
    win.removeEventListener('unhandledrejection', onRejection);
  };
}

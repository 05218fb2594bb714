// Errors that escape every region, collected one per line in a box fixed at the window's bottom.
export const GLOBAL_ERROR_ID = 'eroare-globala';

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

/** Installs the listeners once; returns their removal. */
export function installGlobalErrorBox(win: Window = window): () => void {
  const onError = (event: ErrorEvent) => appendGlobalError(describe(event.error ?? event.message), win.document);
  const onRejection = (event: PromiseRejectionEvent) => appendGlobalError(describe(event.reason), win.document);
  win.addEventListener('error', onError);
  win.addEventListener('unhandledrejection', onRejection);
  return () => {
    win.removeEventListener('error', onError);
    win.removeEventListener('unhandledrejection', onRejection);
  };
}

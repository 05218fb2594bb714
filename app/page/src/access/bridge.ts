import type { KovraHost } from '../records';

declare global {
  interface Window {
    kovraHost?: KovraHost;
  }
}

/** True when the page runs in an ordinary browser without the desktop host; fixed at load. */
export const PreviewMode: boolean = typeof window === 'undefined' || window.kovraHost === undefined;

/**
 * Sends one command to the host. The promise resolves with the command's JSON result and
 * rejects with the host's failure text itself (a string, not an Error).
 */
export function invokeHost(name: string, args: Record<string, unknown> = {}): Promise<unknown> {
  // The host answers with the result's JSON text: one string crosses the bridge, and parsing
  // it here costs far less than the host building the value piece by piece on its window thread.
  return invokeHostText(name, args).then((text) => JSON.parse(text) as unknown);
}

/** The command's result as the host's JSON text, for a reader that parses it elsewhere (a worker). */
export function invokeHostText(name: string, args: Record<string, unknown> = {}): Promise<string> {
  const host = typeof window === 'undefined' ? undefined : window.kovraHost;
  if (!host) return Promise.reject(`Comanda „${name}” merge doar în aplicație.`);
  return host.invoke(name, args);
}

/** The text to show for a rejected call: host failures are plain texts, preview failures Errors. */
export function failureText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return String(reason);
}

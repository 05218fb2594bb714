// What the wrappers do without the host: content comes from the development server under
// CONTENT_PREFIX, progress lives in the browser's local storage.

export const CONTENT_PREFIX = '/__continut/';

async function okBody(response: Response): Promise<Response> {
  if (!response.ok) throw new Error(await response.text());
  return response;
}

/** GET of a content path (appended unencoded); a failed status rejects with the body text. */
export async function previewFetch(path: string): Promise<string> {
  const response = await okBody(await fetch(CONTENT_PREFIX + path));
  return response.text();
}

/** GET of a content file as a browser object URL of its bytes. */
export async function previewObjectUrl(url: string): Promise<string> {
  const response = await okBody(await fetch(url));
  return URL.createObjectURL(await response.blob());
}

/** Current time as the store writes it: ISO 8601, UTC, milliseconds, suffix Z. */
export function now(): string {
  return new Date().toISOString();
}

/** A stored JSON array; a missing item is empty, a corrupt one throws the parser's error. */
export function readList<T>(key: string): T[] {
  const text = localStorage.getItem(key);
  return text === null ? [] : (JSON.parse(text) as T[]);
}

export function writeList<T>(key: string, list: readonly T[]): void {
  localStorage.setItem(key, JSON.stringify(list));
}

/** Starts a browser download of `href` under `fileName`. */
export function download(href: string, fileName: string): void {
  const link = document.createElement('a');
  link.href = href;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
}

export function openInNewTab(url: string): void {
  window.open(url, '_blank', 'noopener');
}

// Maps a request under the content prefix to what answers it: one of the three listings the
// host produces, a file inside the content folder, or a refusal. Nothing outside the folder
// is ever reachable: parent steps (also percent-encoded), absolute paths and symbolic links
// that lead out are all refused.
import { realpath, stat } from 'node:fs/promises';
import path from 'node:path';

export const CONTENT_PREFIX = '/__continut/';

export type ContentAnswer =
  | { kind: 'listing'; command: 'lista_capitole' | 'lista_seturi' | 'lista_concursuri'; args: Record<string, string> }
  | { kind: 'file'; file: string; mediaType: string }
  | { kind: 'failure'; status: number; text: string };

const MEDIA_TYPES: Record<string, string> = {
  md: 'text/markdown; charset=utf-8',
  json: 'application/json; charset=utf-8',
  txt: 'text/plain; charset=utf-8',
  svg: 'image/svg+xml',
  png: 'image/png',
  jpg: 'image/jpeg',
  jpeg: 'image/jpeg',
  webp: 'image/webp',
  mp3: 'audio/mpeg',
  pdf: 'application/pdf',
};

/** Media type by the text after the last dot, any case; unknown kinds are plain bytes. */
export function mediaTypeOf(fileName: string): string {
  const extension = fileName.slice(fileName.lastIndexOf('.') + 1).toLowerCase();
  return MEDIA_TYPES[extension] ?? 'application/octet-stream';
}

const refused = (requested: string): ContentAnswer => ({
  kind: 'failure',
  status: 403,
  text: `Cale nepermisă: „${requested}”`,
});

/** The decoded, checked segments of a request path below the prefix, or null when refused. */
export function contentSegments(pathBelowPrefix: string): string[] | null {
  let decoded: string;
  try {
    decoded = decodeURIComponent(pathBelowPrefix);
  } catch {
    return null;
  }
  const segments = decoded.split('/');
  const clean = segments.every((s) => s !== '' && s !== '.' && s !== '..' && !s.includes('\\') && !s.includes('\0'));
  return clean ? segments : null;
}

function isInside(folder: string, candidate: string): boolean {
  const relative = path.relative(folder, candidate);
  return relative !== '' && !relative.startsWith('..') && !path.isAbsolute(relative);
}

/**
 * Resolves `requestUrl` (the raw request target, starting with the prefix) against the
 * content folder `contentDir`.
 */
export async function resolveContentRequest(contentDir: string, requestUrl: string): Promise<ContentAnswer> {
  const pathBelowPrefix = requestUrl.slice(CONTENT_PREFIX.length).split(/[?#]/, 1)[0];
  const segments = contentSegments(pathBelowPrefix);
  if (!segments) return refused(pathBelowPrefix);

  if (segments.length === 1 && segments[0] === 'capitole') {
    return { kind: 'listing', command: 'lista_capitole', args: {} };
  }
  if (segments.length === 3 && segments[2] === '__seturi') {
    if (segments[1] === 'exercitii') return { kind: 'listing', command: 'lista_seturi', args: { capitol: segments[0] } };
    if (segments[1] === 'concurs') return { kind: 'listing', command: 'lista_concursuri', args: { capitol: segments[0] } };
  }

  const wanted = path.join(contentDir, ...segments);
  const missing: ContentAnswer = { kind: 'failure', status: 404, text: `Nu există fișierul ${wanted}` };
  let real: string;
  try {
    real = await realpath(wanted);
  } catch {
    return missing;
  }
  // A symbolic link may point anywhere; only what really lies in the folder is served.
  if (!isInside(await realpath(contentDir), real)) return refused(pathBelowPrefix);
  const info = await stat(real);
  return info.isFile() ? { kind: 'file', file: real, mediaType: mediaTypeOf(path.basename(wanted)) } : missing;
}

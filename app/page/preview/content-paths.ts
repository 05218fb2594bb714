// Maps a request under the content prefix to what answers it: one of the three listings the
// host produces, a file inside the content folder, or a refusal. Nothing outside the folder
// is ever reachable: parent steps (also percent-encoded), absolute paths and symbolic links
// that lead out are all refused.
import { realpath, stat } from 'node:fs/promises';
import path from 'node:path';

export const CONTENT_PREFIX = '/__continut/';

export type ListingCommand = 'lista_capitole' | 'lista_seturi' | 'lista_concursuri';

export type ContentAnswer =
  | { kind: 'listing'; command: ListingCommand; args: Record<string, string> }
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

// "{chapter}/{folder}/__seturi" lists a chapter's exercise sets or contests.
const SET_LISTINGS: Record<string, ListingCommand | undefined> = {
  exercitii: 'lista_seturi',
  concurs: 'lista_concursuri',
};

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
  const plainName = (s: string) => s !== '' && s !== '.' && s !== '..' && !/[\\\0]/.test(s);
  return segments.every(plainName) ? segments : null;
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
  const [capitol, folder, last] = segments;
  const perChapter = SET_LISTINGS[folder];
  if (segments.length === 3 && last === '__seturi' && perChapter) {
    return { kind: 'listing', command: perChapter, args: { capitol } };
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
  if (!(await stat(real)).isFile()) return missing;
  return { kind: 'file', file: real, mediaType: mediaTypeOf(path.basename(wanted)) };
}

// Search text without diacritics or case: viteză, VITEZA and viteza all read "viteza".

const COMBINING_MARKS = /[\u0300-\u036f]/g;

/** The canonical decomposition without its combining marks, lower-cased. */
export function foldForSearch(text: string): string {
  return text.normalize('NFD').replace(COMBINING_MARKS, '').toLowerCase();
}

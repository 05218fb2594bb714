// The AI services often answer with the cedilla letters and typographic hyphens; Romanian
// text uses the comma-below letters and the plain hyphen.
const REPLACEMENTS: Record<string, string> = {
  '\u015F': '\u0219', // ş → ș
  '\u015E': '\u0218', // Ş → Ș
  '\u0163': '\u021B', // ţ → ț
  '\u0162': '\u021A', // Ţ → Ț
  '\u2010': '-',
  '\u2011': '-',
};

export function normaliseRomanian(text: string): string {
  return text.replace(/[\u015F\u015E\u0163\u0162\u2010\u2011]/g, (c) => REPLACEMENTS[c]);
}

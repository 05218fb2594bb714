// The six families in which wrong answers are counted per notion.

export const MISTAKE_CATEGORIES = ['unitati', 'transformari', 'semn', 'tipica', 'calcul', 'rationament'] as const;
export type MistakeCategory = (typeof MISTAKE_CATEGORIES)[number];

export const MISTAKE_CATEGORY_LABELS: Readonly<Record<MistakeCategory, string>> = Object.freeze({
  unitati: 'Unități',
  transformari: 'Transformări',
  semn: 'Semn',
  tipica: 'Greșeli tipice',
  calcul: 'Calcul',
  rationament: 'Raționament',
});

// Only the numeric checker's codes have families of their own; choices, true/false and lines
// ("varianta-2", "justificare", "pas-1", …) are all reasoning.
const NUMERIC_MISTAKES: Readonly<Record<string, MistakeCategory>> = Object.freeze({
  unitate: 'unitati',
  transformare: 'transformari',
  semn: 'semn',
  tipica: 'tipica',
  valoare: 'calcul',
});

/** The category of a stored mistake code; nothing for a right answer (no code). */
export function mistakeCategory(code: string | null | undefined): MistakeCategory | undefined {
  if (!code) return undefined;
  return Object.hasOwn(NUMERIC_MISTAKES, code) ? NUMERIC_MISTAKES[code] : 'rationament';
}

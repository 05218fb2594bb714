// A lesson's formula summary and mathematics notes, and the search over them.
import { foldForSearch } from './fold-for-search';
import type { Lesson } from './lesson';

export interface MathNote {
  titlu: string;
  text: string;
}

export interface FormulaSheet {
  capitol: string;
  fisier: string;
  /** "{chapter}.{lesson}", both counted from 1. */
  nr: string;
  titlu: string;
  /** Every summary block of the lesson, joined by line breaks. */
  formule: string;
  mate: MathNote[];
}

export type FormulaTab = 'formule' | 'mate';

export function formulaSheetOf(
  lesson: Lesson,
  where: { capitol: string; fisier: string; nr: string; titlu: string },
): FormulaSheet {
  const formule = lesson.blocuri
    .filter((b) => b.tip === 'recapitulare')
    .map((b) => b.continut)
    .join('\n');
  const mate = lesson.blocuri
    .filter((b) => b.tip === 'mate-rapid')
    .map((b) => ({ titlu: b.atribute.titlu ?? 'Matematică', text: b.continut }));
  return { ...where, formule, mate };
}

/** The sheets a tab shows for a search text (trimmed and folded; empty shows every sheet). */
export function filterSheets(sheets: readonly FormulaSheet[], tab: FormulaTab, search: string): FormulaSheet[] {
  const query = foldForSearch(search).trim();
  const inTab = tab === 'mate' ? sheets.filter((s) => s.mate.length > 0) : sheets;
  if (query === '') return [...inTab];
  return inTab.filter((sheet) => {
    const text =
      tab === 'formule'
        ? `${sheet.titlu} ${sheet.formule}`
        : [sheet.titlu, ...sheet.mate.flatMap((m) => [m.titlu, m.text])].join(' ');
    return foldForSearch(text).includes(query);
  });
}

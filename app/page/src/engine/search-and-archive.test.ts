// Folding for search, the formula sheets' filter and the archive's rows.
import { describe, expect, it } from 'vitest';
import type { ArchiveEntry } from '../records';
import { archiveRows, gradeLabel, kindLabel, paperLabel, stageLabel } from './archive-groups';
import { foldForSearch } from './fold-for-search';
import { filterSheets, formulaSheetOf, type FormulaSheet } from './formula-sheets';
import { parseLesson } from './lesson';

describe('folding for search', () => {
  it.each([
    ['viteză', 'viteza'],
    ['VITEZA', 'viteza'],
    ['Viteza medie', 'viteza medie'],
    ['Șină, țeavă, înălțime, mâner', 'sina, teava, inaltime, maner'],
    // Cedilla forms fold the same way.
    ['ş ţ', 's t'],
    ['ΔT = 5 °C', 'δt = 5 °c'],
  ])('%s → %s', (text, folded) => {
    expect(foldForSearch(text)).toBe(folded);
  });
});

describe('formula sheets', () => {
  const lesson = (text: string) => parseLesson(text);
  const where = (nr: string, titlu: string) => ({ capitol: 'c', fisier: `${nr}.md`, nr, titlu });
  const sheets: FormulaSheet[] = [
    formulaSheetOf(
      lesson('# Viteza medie\n\n::: recapitulare\n$v = d/t$\n:::\n\n::: recapitulare\nViteză în m/s.\n:::\n'),
      where('1.1', 'Viteza medie'),
    ),
    formulaSheetOf(lesson('# Masa\n\nDoar text.\n'), where('1.2', 'Masa')),
    formulaSheetOf(
      lesson('# Densitatea\n\n::: mate-rapid titlu="Fracții"\nO fracție $a/b$.\n:::\n\n::: mate-rapid\nPuteri.\n:::\n'),
      where('2.1', 'Densitatea'),
    ),
  ];

  it('gathers the summaries and the mathematics notes, untitled ones as "Matematică"', () => {
    expect(sheets[0].formule).toBe('$v = d/t$\nViteză în m/s.');
    expect(sheets[1]).toMatchObject({ formule: '', mate: [] });
    expect(sheets[2].mate).toEqual([
      { titlu: 'Fracții', text: 'O fracție $a/b$.' },
      { titlu: 'Matematică', text: 'Puteri.' },
    ]);
  });

  it.each([
    { tab: 'formule', search: '', shown: ['1.1', '1.2', '2.1'] },
    { tab: 'formule', search: 'viteza', shown: ['1.1'] },
    { tab: 'formule', search: '  VITEZĂ  ', shown: ['1.1'] },
    { tab: 'formule', search: 'm/s', shown: ['1.1'] },
    { tab: 'formule', search: 'fractie', shown: [] },
    { tab: 'mate', search: '', shown: ['2.1'] },
    { tab: 'mate', search: 'fractie', shown: ['2.1'] },
    { tab: 'mate', search: 'matematica', shown: ['2.1'] },
    { tab: 'mate', search: 'densitatea', shown: ['2.1'] },
    { tab: 'mate', search: 'viteza', shown: [] },
  ] as const)('tab $tab, search "$search" shows $shown', ({ tab, search, shown }) => {
    expect(filterSheets(sheets, tab, search).map((s) => s.nr)).toEqual(shown);
  });
});

describe('archive rows', () => {
  const entry = (an: number, etapa: string, clasa: number | null, proba: string, tip: string): ArchiveEntry => ({
    an,
    etapa,
    clasa,
    proba,
    tip,
    fisier: `${an}-${etapa}-${clasa}-${proba}-${tip}.pdf`,
  });
  const ENTRIES = [
    entry(2018, 'nationala', 8, 'teoretica', 'subiect'),
    entry(2019, 'judeteana', 7, 'teoretica', 'barem'),
    entry(2019, 'nationala', 7, 'practica', 'complet'),
    entry(2019, 'judeteana', 7, 'teoretica', 'subiect'),
    entry(2019, 'judeteana', 6, 'neindicat', 'subiect'),
    entry(2026, 'antrenament', 6, 'teoretica', 'barem'),
    entry(2026, 'antrenament', 6, 'teoretica', 'subiect'),
  ];
  const shown = (clasa: number | null) =>
    archiveRows(ENTRIES, clasa).map((r) =>
      [
        r.an,
        stageLabel(r.etapa),
        gradeLabel(r.clasa),
        paperLabel(r.proba),
        r.intrari.map((e) => kindLabel(e.tip)).join('+'),
      ].join(' | '),
    );

  it('one row per year, stage, grade and paper: newest first, subject before marking scheme', () => {
    expect(shown(null)).toEqual([
      '2026 | antrenament | a 6-a | Teoretică | Subiect+Barem',
      '2019 | Județeană | a 6-a |  | Subiect',
      '2019 | Județeană | a 7-a | Teoretică | Subiect+Barem',
      '2019 | Națională | a 7-a | Practică | Subiect și barem',
      '2018 | Națională | a 8-a | Teoretică | Subiect',
    ]);
  });

  it('filters by grade; a grade without papers has no rows', () => {
    expect(shown(7)).toEqual([
      '2019 | Județeană | a 7-a | Teoretică | Subiect+Barem',
      '2019 | Națională | a 7-a | Practică | Subiect și barem',
    ]);
    expect(
      archiveRows(
        ENTRIES.filter((e) => e.clasa !== 8),
        8,
      ),
    ).toEqual([]);
  });

  it('orders grades as numbers, papers as text, and keeps an entry without a grade last', () => {
    const rows = archiveRows(
      [
        entry(2020, 'judeteana', null, 'teoretica', 'subiect'),
        entry(2020, 'judeteana', 10, 'teoretica', 'subiect'),
        entry(2020, 'judeteana', 9, 'teoretica', 'subiect'),
        entry(2020, 'judeteana', 9, 'practica', 'subiect'),
      ],
      null,
    );
    expect(rows.map((r) => `${r.clasa} ${r.proba}`)).toEqual([
      '9 practica',
      '9 teoretica',
      '10 teoretica',
      'null teoretica',
    ]);
  });
});

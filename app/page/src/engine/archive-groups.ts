// The archive table: papers of one year, stage, grade and paper type form one row, newest
// year first; within a row the subject comes before its marking scheme.
import type { ArchiveEntry } from '../records';

const STAGE_LABELS: Readonly<Record<string, string>> = { judeteana: 'Județeană', nationala: 'Națională' };
const PAPER_LABELS: Readonly<Record<string, string>> = { teoretica: 'Teoretică', practica: 'Practică', neindicat: '' };
const KIND_LABELS: Readonly<Record<string, string>> = { subiect: 'Subiect', barem: 'Barem' };

/** A stage as shown; a stage of its own (a practice paper's, say) is shown as written. */
export function stageLabel(etapa: string): string {
  return Object.hasOwn(STAGE_LABELS, etapa) ? STAGE_LABELS[etapa] : etapa;
}

export function paperLabel(proba: string): string {
  return Object.hasOwn(PAPER_LABELS, proba) ? PAPER_LABELS[proba] : proba;
}

/** The button of one file: a subject, a marking scheme, or both in one file. */
export function kindLabel(tip: string): string {
  return Object.hasOwn(KIND_LABELS, tip) ? KIND_LABELS[tip] : 'Subiect și barem';
}

/** The grade column, "a 7-a"; empty when the entry names no grade. */
export function gradeLabel(clasa: number | null): string {
  return clasa === null ? '' : `a ${clasa}-a`;
}

export interface ArchiveRow {
  an: number;
  etapa: string;
  clasa: number | null;
  proba: string;
  /** The row's files, by `tip` in reverse text order. */
  intrari: ArchiveEntry[];
}

const compareText = (a: string, b: string) => a.localeCompare(b, 'ro');
const compareGrade = (a: number | null, b: number | null) => (a ?? Infinity) - (b ?? Infinity) || 0;

/** The rows for one grade (every grade when `clasa` is null), sorted. */
export function archiveRows(entries: readonly ArchiveEntry[], clasa: number | null): ArchiveRow[] {
  const rows = new Map<string, ArchiveRow>();
  for (const entry of entries) {
    if (clasa !== null && entry.clasa !== clasa) continue;
    const key = JSON.stringify([entry.an, entry.etapa, entry.clasa, entry.proba]);
    let row = rows.get(key);
    if (!row) {
      row = { an: entry.an, etapa: entry.etapa, clasa: entry.clasa, proba: entry.proba, intrari: [] };
      rows.set(key, row);
    }
    row.intrari.push(entry);
  }
  const sorted = [...rows.values()].sort(
    (a, b) =>
      b.an - a.an || compareText(a.etapa, b.etapa) || compareGrade(a.clasa, b.clasa) || compareText(a.proba, b.proba),
  );
  for (const row of sorted) row.intrari.sort((a, b) => (a.tip < b.tip ? 1 : a.tip > b.tip ? -1 : 0));
  return sorted;
}

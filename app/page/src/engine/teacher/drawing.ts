// The teacher's drawing language: the items of a `<tabla>` block turned into board elements,
// each field clamped to the sheet, unusable items dropped.
import type { BoardElement, SheetPoint } from '../board/elements';
import { parseFunction } from '../graphs';

export const DRAWING_ITEMS_LIMIT = 60;
const SHEET_WIDTH = 900;
const SHEET_HEIGHT = 640;
const THICKNESS = 3;
const MAX_RADIUS = 300;
const TEXT_LIMIT = 80;
const TEXT_SIZE = { implicit: 22, min: 14, max: 34 };
const GRAPH_WIDTH = { implicit: 360, min: 200, max: 700 };
const GRAPH_HEIGHT = { implicit: 260, min: 160, max: 500 };

const COLOURS: Readonly<Record<string, string>> = {
  negru: '#1c2733',
  albastru: '#1d5fa6',
  rosu: '#d62f2f',
  verde: '#0f8f63',
};

type Item = Record<string, unknown>;

const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));
const isFiniteNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

function colourOf(item: Item): string {
  const name = item.culoare;
  return typeof name === 'string' && Object.hasOwn(COLOURS, name) ? COLOURS[name] : COLOURS.negru;
}

function pointOf(value: unknown): SheetPoint | null {
  if (!Array.isArray(value) || value.length !== 2 || !value.every(isFiniteNumber)) return null;
  return [clamp(value[0], 0, SHEET_WIDTH), clamp(value[1], 0, SHEET_HEIGHT)];
}

/** A size field: its default when missing (or 0 for the text size), otherwise clamped. */
function sizeOf(value: unknown, range: { implicit: number; min: number; max: number }, zeroIsMissing = false): number {
  const n = value === undefined || value === null ? NaN : Number(value);
  if (!Number.isFinite(n) || (zeroIsMissing && n === 0)) return range.implicit;
  return clamp(n, range.min, range.max);
}

function convert(item: Item): BoardElement | null {
  const culoare = colourOf(item);
  switch (item.tip) {
    case 'linie':
    case 'vector':
    case 'dreptunghi': {
      const a = pointOf(item.de);
      const b = pointOf(item.la);
      return a && b ? { tip: item.tip, culoare, grosime: THICKNESS, a, b } : null;
    }
    case 'cerc': {
      const centre = pointOf(item.centru);
      if (!centre || !isFiniteNumber(item.raza) || item.raza <= 0) return null;
      const r = Math.min(item.raza, MAX_RADIUS);
      return {
        tip: 'cerc',
        culoare,
        grosime: THICKNESS,
        a: [centre[0] - r, centre[1] - r],
        b: [centre[0] + r, centre[1] + r],
      };
    }
    case 'text': {
      const poz = pointOf(item.poz);
      if (!poz || typeof item.text !== 'string') return null;
      const text = Array.from(item.text.trim()).slice(0, TEXT_LIMIT).join('');
      if (!text) return null;
      return { tip: 'text', culoare, marime: sizeOf(item.marime, TEXT_SIZE, true), poz, text };
    }
    case 'grafic': {
      const poz = pointOf(item.poz);
      const { xmin, xmax } = item;
      if (!poz || !isFiniteNumber(xmin) || !isFiniteNumber(xmax) || xmax <= xmin) return null;
      if (typeof item.functie !== 'string') return null;
      let fn;
      try {
        fn = parseFunction(item.functie);
      } catch {
        return null;
      }
      return {
        tip: 'grafic',
        culoare,
        poz,
        latime: sizeOf(item.latime, GRAPH_WIDTH),
        inaltime: sizeOf(item.inaltime, GRAPH_HEIGHT),
        nume: fn.nume,
        variabila: fn.variabila,
        expr: fn.expr,
        xmin,
        xmax,
        puncte: [],
      };
    }
    default:
      return null;
  }
}

/** The board elements of a `<tabla>` block; a block without a JSON object holding `elemente` draws nothing. */
export function drawingFromBlock(block: string): BoardElement[] {
  const start = block.indexOf('{');
  const end = block.lastIndexOf('}');
  if (start < 0 || end < start) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(block.slice(start, end + 1));
  } catch {
    return [];
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) return [];
  const items = (parsed as Item).elemente;
  if (!Array.isArray(items)) return [];
  return items
    .slice(0, DRAWING_ITEMS_LIMIT)
    .flatMap((item: unknown) =>
      typeof item === 'object' && item !== null && !Array.isArray(item) ? (convert(item as Item) ?? []) : [],
    );
}

/** The words a drawing shows, for the guard: its texts and its functions' formulas. */
export function drawingWords(elements: readonly BoardElement[]): string {
  return elements
    .flatMap((e) => {
      if (e.tip === 'text') return [e.text];
      if (e.tip === 'grafic') return [`${e.nume}(${e.variabila}) = ${e.expr}`];
      return [];
    })
    .join(' ');
}

// What a drawing board holds: the stored elements (in drawing order, later ones on top) and the view.
/** A sheet point [x, y]: CSS pixels at zoom 100%, x to the right, y downwards. */
export type SheetPoint = [number, number];
/** A freehand point [x, y, p], p the pen pressure in 0–1 (0.5 when the device reports none). */
export type PressurePoint = [number, number, number];

export interface PenElement {
  tip: 'creion';
  culoare: string;
  grosime: number;
  puncte: PressurePoint[];
}

export interface HighlighterElement {
  tip: 'marcator';
  culoare: string;
  grosime: number;
  puncte: PressurePoint[];
}

export type ShapeKind = 'linie' | 'vector' | 'dreptunghi' | 'cerc';

export interface ShapeElement {
  tip: ShapeKind;
  culoare: string;
  grosime: number;
  a: SheetPoint;
  b: SheetPoint;
}

export interface TextElement {
  tip: 'text';
  culoare: string;
  /** Font size in sheet units. */
  marime: number;
  /** Start of the baseline. */
  poz: SheetPoint;
  text: string;
}

export interface GraphBoardElement {
  tip: 'grafic';
  culoare: string;
  /** Top-left corner of the box. */
  poz: SheetPoint;
  latime: number;
  inaltime: number;
  nume: string;
  variabila: string;
  expr: string;
  xmin: number;
  xmax: number;
  /** x values marked on the curve. */
  puncte: number[];
}

export type BoardElement = PenElement | HighlighterElement | ShapeElement | TextElement | GraphBoardElement;

/** Zoom s and the screen offset of the sheet origin: screen = sheet × s + t. */
export interface BoardView {
  s: number;
  tx: number;
  ty: number;
}

export const MIN_ZOOM = 0.2;
export const MAX_ZOOM = 6;
export const IDENTITY_VIEW: BoardView = { s: 1, tx: 0, ty: 0 };

export function clampZoom(s: number): number {
  return Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, s));
}

export function toScreen(view: BoardView, [x, y]: readonly number[]): SheetPoint {
  return [x * view.s + view.tx, y * view.s + view.ty];
}

export function toSheet(view: BoardView, [x, y]: readonly number[]): SheetPoint {
  return [(x - view.tx) / view.s, (y - view.ty) / view.s];
}

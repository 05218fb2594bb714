// Measuring a drawing: hit tests of the eraser, the bounding box of an export, where a teacher's
// drawing goes, and the graphs' boxes and marked points under the pointer.
import { evaluate } from '../expressions';
import { frameGraph, type GraphFrame } from '../graphs';
import {
  toSheet,
  type BoardElement,
  type BoardView,
  type GraphBoardElement,
  type PressurePoint,
  type SheetPoint,
} from './elements';

/** Sheet units per character when a text's width is estimated (hit test and export). */
const HIT_CHARACTER_WIDTH = 0.56;
const EXPORT_CHARACTER_WIDTH = 0.6;
/** The eraser's radius on screen; a marked point is grabbed this close. */
export const ERASER_SCREEN_RADIUS = 8;
export const MARKED_POINT_GRAB_PX = 14;

const characters = (text: string) => [...text].length;

/** The distance from point p to the segment from a to b. */
export function distanceToSegment(
  [px, py]: readonly number[],
  [ax, ay]: readonly number[],
  [bx, by]: readonly number[],
) {
  const dx = bx - ax;
  const dy = by - ay;
  const length2 = dx * dx + dy * dy;
  const t = length2 === 0 ? 0 : Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / length2));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

function polylineWithin(points: readonly (readonly number[])[], p: SheetPoint, r: number): boolean {
  if (points.length === 1) return Math.hypot(p[0] - points[0][0], p[1] - points[0][1]) <= r;
  for (let i = 1; i < points.length; i++) if (distanceToSegment(p, points[i - 1], points[i]) <= r) return true;
  return false;
}

/** Whether the eraser at sheet point `p`, at zoom `s`, takes `element` away. */
export function eraserHits(element: BoardElement, p: SheetPoint, s: number): boolean {
  const base = ERASER_SCREEN_RADIUS / s;
  switch (element.tip) {
    case 'creion':
    case 'marcator':
      return polylineWithin(element.puncte, p, base + element.grosime / 2);
    case 'linie':
    case 'vector':
      return distanceToSegment(p, element.a, element.b) <= base + element.grosime / 2;
    case 'dreptunghi': {
      const r = base + element.grosime / 2;
      const [[ax, ay], [bx, by]] = [element.a, element.b];
      const corners: SheetPoint[] = [
        [ax, ay],
        [bx, ay],
        [bx, by],
        [ax, by],
      ];
      return corners.some((c, i) => distanceToSegment(p, c, corners[(i + 1) % 4]) <= r);
    }
    case 'cerc': {
      const r = base + element.grosime / 2;
      const rx = Math.abs(element.b[0] - element.a[0]) / 2 || 1e-9;
      const ry = Math.abs(element.b[1] - element.a[1]) / 2 || 1e-9;
      const cx = (element.a[0] + element.b[0]) / 2;
      const cy = (element.a[1] + element.b[1]) / 2;
      const rho = Math.hypot((p[0] - cx) / rx, (p[1] - cy) / ry);
      return Math.abs(rho - 1) * Math.min(rx, ry) <= r;
    }
    case 'text': {
      const [x, y] = element.poz;
      const right = x + characters(element.text) * element.marime * HIT_CHARACTER_WIDTH;
      return p[0] >= x - base && p[0] <= right + base && p[1] >= y - element.marime - base && p[1] <= y + base;
    }
    case 'grafic':
      return inGraphBox(element, p);
  }
}

/** The list without the elements the eraser at `p` hits; the same list when nothing is hit. */
export function eraseAt(list: readonly BoardElement[], p: SheetPoint, s: number): readonly BoardElement[] {
  const kept = list.filter((element) => !eraserHits(element, p, s));
  return kept.length === list.length ? list : kept;
}

function inGraphBox(g: GraphBoardElement, [x, y]: SheetPoint): boolean {
  return x >= g.poz[0] && x <= g.poz[0] + g.latime && y >= g.poz[1] && y <= g.poz[1] + g.inaltime;
}

export interface Box {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
}

function elementCorners(element: BoardElement): (readonly number[])[] {
  switch (element.tip) {
    case 'creion':
    case 'marcator':
      return element.puncte;
    case 'text': {
      const [x, y] = element.poz;
      return [
        [x, y - element.marime],
        [x + characters(element.text) * element.marime * EXPORT_CHARACTER_WIDTH, y],
      ];
    }
    case 'grafic':
      return [element.poz, [element.poz[0] + element.latime, element.poz[1] + element.inaltime]];
    default:
      return [element.a, element.b];
  }
}

/** The sheet box of every element; null for an empty drawing. */
export function boundingBox(list: readonly BoardElement[]): Box | null {
  let box: Box | null = null;
  for (const element of list) {
    for (const [x, y] of elementCorners(element)) {
      if (!box) box = { minX: x, minY: y, maxX: x, maxY: y };
      else {
        box.minX = Math.min(box.minX, x);
        box.minY = Math.min(box.minY, y);
        box.maxX = Math.max(box.maxX, x);
        box.maxY = Math.max(box.maxY, y);
      }
    }
  }
  return box;
}

export const EXPORT_MARGIN = 40;
export const EXPORT_PIXEL_RATIO = 2;

/** The exported image's sheet area: the bounding box with a margin all round. */
export function exportArea(
  list: readonly BoardElement[],
): { x: number; y: number; width: number; height: number } | null {
  const box = boundingBox(list);
  if (!box) return null;
  return {
    x: box.minX - EXPORT_MARGIN,
    y: box.minY - EXPORT_MARGIN,
    width: box.maxX - box.minX + 2 * EXPORT_MARGIN,
    height: box.maxY - box.minY + 2 * EXPORT_MARGIN,
  };
}

function lowestPoint(element: BoardElement): number {
  switch (element.tip) {
    case 'creion':
    case 'marcator':
      return Math.max(...element.puncte.map((p) => p[1]));
    case 'text':
      return element.poz[1] + 8;
    case 'grafic':
      return element.poz[1] + element.inaltime;
    default:
      return Math.max(element.a[1], element.b[1]);
  }
}

/** How far down a teacher's drawing goes: below everything already on the board, on the grid. */
export function teacherOffset(list: readonly BoardElement[]): number {
  if (list.length === 0) return 0;
  const lowest = Math.max(...list.map(lowestPoint));
  return Math.ceil(lowest / 20) * 20 + 40;
}

export function shiftElement(element: BoardElement, dy: number): BoardElement {
  const down = (p: readonly number[]): [number, number] => [p[0], p[1] + dy];
  switch (element.tip) {
    case 'creion':
    case 'marcator':
      return { ...element, puncte: element.puncte.map(([x, y, p]): PressurePoint => [x, y + dy, p]) };
    case 'text':
    case 'grafic':
      return { ...element, poz: down(element.poz) };
    default:
      return { ...element, a: down(element.a), b: down(element.b) };
  }
}

/** The board after a teacher's drawing arrives, and the view that shows the drawing's top. */
export function takeTeacherElements(
  list: readonly BoardElement[],
  incoming: readonly BoardElement[],
  boardWidth: number,
): { list: BoardElement[]; view: BoardView } {
  const offset = teacherOffset(list);
  const s = Math.min(1, boardWidth / 940);
  return {
    list: [...list, ...incoming.map((element) => shiftElement(element, offset))],
    view: { s, tx: 10, ty: -(offset - 10) * s },
  };
}

/** The index of the topmost graph whose box holds `p`, or -1. */
export function graphAt(list: readonly BoardElement[], p: SheetPoint): number {
  for (let i = list.length - 1; i >= 0; i--) {
    const element = list[i];
    if (element.tip === 'grafic' && inGraphBox(element, p)) return i;
  }
  return -1;
}

/** The function's value at x; NaN when it has none. */
export function graphValue(g: GraphBoardElement, x: number): number {
  try {
    return evaluate(g.expr, { [g.variabila]: x });
  } catch {
    return NaN;
  }
}

/** The sheet position of each drawable marked point (those with a finite value). */
export function markedPoints(g: GraphBoardElement, frame: GraphFrame = frameGraph(g)) {
  const shown: { index: number; x: number; y: number; at: SheetPoint }[] = [];
  g.puncte.forEach((x, index) => {
    const y = graphValue(g, x);
    if (Number.isFinite(y)) shown.push({ index, x, y, at: [frame.px(x), frame.py(y)] });
  });
  return shown;
}

/**
 * The marked point within the grab distance of screen point `screen`, searched from the topmost
 * graph down.
 */
export function markedPointAt(
  list: readonly BoardElement[],
  screen: SheetPoint,
  view: BoardView,
): { element: number; point: number } | null {
  for (let i = list.length - 1; i >= 0; i--) {
    const element = list[i];
    if (element.tip !== 'grafic' || element.puncte.length === 0) continue;
    for (const marked of markedPoints(element)) {
      const sx = marked.at[0] * view.s + view.tx;
      const sy = marked.at[1] * view.s + view.ty;
      if (Math.hypot(sx - screen[0], sy - screen[1]) <= MARKED_POINT_GRAB_PX)
        return { element: i, point: marked.index };
    }
  }
  return null;
}

/** The x a dragged marked point takes at sheet x: the frame's mapping inverted, to tenths, in range. */
export function draggedPointX(g: GraphBoardElement, sheetX: number, frame: GraphFrame = frameGraph(g)): number {
  const plotWidth = g.latime - frame.st - frame.dr;
  const x = frame.x0 + ((sheetX - g.poz[0] - frame.st) / plotWidth) * (frame.xTicks.max - frame.x0);
  const tenths = Math.round(x * 10) / 10;
  return Math.min(g.xmax, Math.max(g.xmin, tenths)) + 0;
}

/** The graph moved by a sheet displacement from where its drag started. */
export function movedGraph(start: GraphBoardElement, dx: number, dy: number): GraphBoardElement {
  return { ...start, poz: [start.poz[0] + dx, start.poz[1] + dy] };
}

/** The top-left corner of a box of `width` × `height` centred on the visible part of the sheet. */
export function centredBox(
  view: BoardView,
  screenWidth: number,
  screenHeight: number,
  width: number,
  height: number,
): SheetPoint {
  const [cx, cy] = toSheet(view, [screenWidth / 2, screenHeight / 2]);
  return [Math.round(cx - width / 2), Math.round(cy - height / 2)];
}

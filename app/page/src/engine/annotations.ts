// Scribbles on a lesson figure: strokes kept in units of the stage's width, the stage's size in the
// window, how thick each stroke is drawn and what the eraser takes away.
import { CHART_HEIGHT, CHART_WIDTH } from './charts';
import type { HighlighterElement, PenElement, SheetPoint, TextElement } from './board/elements';
import { distanceToSegment } from './board/geometry';

/** A straight stroke; its points, like every coordinate here, are in units of the stage's width. */
export interface AnnotationLine {
  tip: 'linie';
  culoare: string;
  grosime: number;
  a: SheetPoint;
  b: SheetPoint;
}

/** A board element of the four kinds a figure takes, measured in stage widths; `grosime` in thousandths. */
export type AnnotationStroke = PenElement | HighlighterElement | AnnotationLine | TextElement;

export type AnnotationTool = 'creion' | 'marcator' | 'linie' | 'text' | 'radiera';

export const ANNOTATION_TOOLS: readonly { tool: AnnotationTool; nume: string }[] = [
  { tool: 'creion', nume: 'Creion' },
  { tool: 'marcator', nume: 'Marcator' },
  { tool: 'linie', nume: 'Linie dreaptă' },
  { tool: 'text', nume: 'Text' },
  { tool: 'radiera', nume: 'Radieră' },
];

export const ANNOTATION_COLOURS: readonly { nume: string; culoare: string }[] = [
  { nume: 'Negru', culoare: '#1c2733' },
  { nume: 'Albastru', culoare: '#1d5fa6' },
  { nume: 'Roșu', culoare: '#d62f2f' },
  { nume: 'Verde', culoare: '#0f8f63' },
  { nume: 'Galben', culoare: '#f2b705' },
];
export const INITIAL_ANNOTATION_COLOUR = '#d62f2f';

export const ANNOTATION_THICKNESSES = [3, 6, 12] as const;
export const INITIAL_ANNOTATION_THICKNESS = 6;

/** Text size as a fraction of the stage's width. */
export const ANNOTATION_TEXT_SIZE = 0.032;
export const ANNOTATION_HIGHLIGHTER_OPACITY = 0.35;
/** The eraser's reach, in stage widths. */
const ERASER_RADIUS = 0.012;
const CHARACTER_WIDTH = 0.56;

/** The setting that keeps a figure's strokes. */
export const annotationSetting = (cheie: string): string => `adnotari:${cheie}`;

/** A figure's width over its height until its own is known (an image not loaded yet, a chart). */
export const DEFAULT_FIGURE_RATIO = CHART_WIDTH / CHART_HEIGHT;

/** Room the viewer keeps around the stage: the side margins, and the toolbar with the caption. */
const SIDE_ROOM = 48;
const TOOLBAR_AND_CAPTION_ROOM = 150;

/** The stage in whole pixels: as wide as the window allows at the figure's ratio, never below one pixel. */
export function stageSize(
  windowWidth: number,
  windowHeight: number,
  ratio: number,
): { latime: number; inaltime: number } {
  const width = Math.min(windowWidth - SIDE_ROOM, (windowHeight - TOOLBAR_AND_CAPTION_ROOM) * ratio);
  const latime = Math.max(1, Math.round(width));
  return { latime, inaltime: Math.max(1, Math.round(width / ratio)) };
}

/** A stroke's line width in pixels on a stage of the given width. */
export const lineWidthOn = (grosime: number, stageWidth: number): number => (grosime * stageWidth) / 1000;

/** A single pen point's radius in pixels. */
export const penDotRadius = (lineWidth: number, pressure: number): number => lineWidth * (0.4 + pressure);

/** A pen segment's width in pixels, from the pressure at its end. */
export const penSegmentWidth = (lineWidth: number, pressure: number): number => lineWidth * (0.4 + 1.2 * pressure);

/** Whether the eraser at `p` (in stage widths) takes the stroke away. */
export function annotationHit(stroke: AnnotationStroke, p: SheetPoint): boolean {
  switch (stroke.tip) {
    case 'creion':
    case 'marcator': {
      const points = stroke.puncte;
      if (points.length === 1) return Math.hypot(p[0] - points[0][0], p[1] - points[0][1]) <= ERASER_RADIUS;
      const reach = ERASER_RADIUS + stroke.grosime / 2000;
      for (let i = 1; i < points.length; i++) if (distanceToSegment(p, points[i - 1], points[i]) <= reach) return true;
      return false;
    }
    case 'linie':
      return distanceToSegment(p, stroke.a, stroke.b) <= ERASER_RADIUS + stroke.grosime / 2000;
    case 'text': {
      const [x, y] = stroke.poz;
      const right = x + [...stroke.text].length * stroke.marime * CHARACTER_WIDTH;
      return (
        p[0] >= x - ERASER_RADIUS &&
        p[0] <= right + ERASER_RADIUS &&
        p[1] >= y - stroke.marime - ERASER_RADIUS &&
        p[1] <= y + ERASER_RADIUS
      );
    }
  }
}

/** The strokes the eraser at `p` leaves; the same list when it hits nothing. */
export function eraseAnnotations(strokes: readonly AnnotationStroke[], p: SheetPoint): readonly AnnotationStroke[] {
  const kept = strokes.filter((stroke) => !annotationHit(stroke, p));
  return kept.length === strokes.length ? strokes : kept;
}

/** A coordinate in stage widths, to a hundred-thousandth: finer than any screen's pixel. */
export const unitCoordinate = (pixels: number, stageWidth: number): number =>
  Math.round((pixels / stageWidth) * 1e5) / 1e5;

/** The pressure of a pointer: what a pen reports, 0.5 for a mouse, a finger or a pen that reports none. */
export function pressureOf(pointerType: string, pressure: number): number {
  return pointerType === 'pen' && pressure > 0 ? Math.round(pressure * 100) / 100 : 0.5;
}

const isPoint = (value: unknown, size: number): boolean =>
  Array.isArray(value) && value.length === size && value.every((n) => typeof n === 'number' && Number.isFinite(n));

function isStroke(value: unknown): value is AnnotationStroke {
  if (typeof value !== 'object' || value === null) return false;
  const s = value as Record<string, unknown>;
  if (typeof s.culoare !== 'string') return false;
  switch (s.tip) {
    case 'creion':
    case 'marcator':
      return (
        typeof s.grosime === 'number' &&
        Array.isArray(s.puncte) &&
        s.puncte.length > 0 &&
        s.puncte.every((point) => isPoint(point, 3))
      );
    case 'linie':
      return typeof s.grosime === 'number' && isPoint(s.a, 2) && isPoint(s.b, 2);
    case 'text':
      return typeof s.marime === 'number' && isPoint(s.poz, 2) && typeof s.text === 'string';
    default:
      return false;
  }
}

/** The stored strokes of a figure (none when nothing is stored); a damaged text raises a Romanian message. */
export function readAnnotations(text: string | null): AnnotationStroke[] {
  if (text === null || text.trim() === '') return [];
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    throw new Error('Desenul salvat pe această figură nu se poate citi.');
  }
  if (!Array.isArray(value) || !value.every(isStroke)) {
    throw new Error('Desenul salvat pe această figură are o formă necunoscută.');
  }
  return value;
}

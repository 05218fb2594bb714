// The text zoom of the main area: its stored form and the Ctrl +/− ladder.
/** The settings key of the text zoom. */
export const ZOOM_SETTING = 'zoom';
export const ZOOM_MIN = 0.6;
export const ZOOM_MAX = 2.5;

const clamp = (x: number, low: number, high: number) => Math.min(high, Math.max(low, x));
const round = (x: number, step: number) => Math.round(x / step) * step;
const twoDecimals = (x: number) => Math.round(x * 100) / 100;

/** The stored `zoom` text: a positive finite number, clamped and rounded; anything else is 1. */
export function parseZoom(stored: string | null | undefined): number {
  const value = stored === null || stored === undefined || stored.trim() === '' ? NaN : Number(stored);
  if (!Number.isFinite(value) || value <= 0) return 1;
  return twoDecimals(clamp(value, ZOOM_MIN, ZOOM_MAX));
}

/** One step up (+1) or down (−1): 0.25 from 1.5 on, 0.1 below, on a 0.05 grid. */
export function stepZoom(current: number, direction: 1 | -1): number {
  const step = current >= 1.5 ? 0.25 : 0.1;
  return twoDecimals(clamp(round(current + direction * step, 0.05), ZOOM_MIN, ZOOM_MAX));
}

export type ZoomKey = 'sus' | 'jos' | 'reset';

/** Which zoom action a key press asks for (Ctrl or Cmd with + = − 0), or nothing. */
export function zoomKey(event: Pick<KeyboardEvent, 'ctrlKey' | 'metaKey' | 'key'>): ZoomKey | null {
  if (!event.ctrlKey && !event.metaKey) return null;
  switch (event.key) {
    case '+':
    case '=':
      return 'sus';
    case '-':
      return 'jos';
    case '0':
      return 'reset';
    default:
      return null;
  }
}

export function zoomPercentText(zoom: number): string {
  return `Text ${Math.round(zoom * 100)}%`;
}

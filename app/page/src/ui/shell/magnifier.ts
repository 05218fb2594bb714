// The magnifier's arithmetic: a scale and a translation of one layer, kept inside the area.
export interface MagnifierState {
  s: number;
  tx: number;
  ty: number;
}

export const IDENTITY: MagnifierState = { s: 1, tx: 0, ty: 0 };
export const MAX_SCALE = 5;
/** A pinch ending below this scale goes back to the unmagnified page. */
export const SNAP_BACK_SCALE = 1.05;
export const DOUBLE_TAP_SCALE = 2.5;
export const DOUBLE_TAP_MS = 300;
export const DOUBLE_TAP_PX = 30;

/** The magnified area: its client size and its vertical scroll offset. */
export interface Area {
  width: number;
  height: number;
  scrollTop: number;
}

export interface Point {
  x: number;
  y: number;
}

const clamp = (x: number, low: number, high: number) => Math.min(high, Math.max(low, x));

/** Keeps the magnified layer covering the visible area; at s ≤ 1 there is nothing to move. */
export function clampMagnifier(state: MagnifierState, area: Area): MagnifierState {
  if (!(state.s > 1)) return IDENTITY;
  const s = Math.min(state.s, MAX_SCALE);
  const n = s - 1;
  return {
    s,
    tx: clamp(state.tx, -n * area.width, 0),
    ty: clamp(state.ty, -n * (area.scrollTop + area.height), -n * area.scrollTop),
  };
}

/**
 * Scales to `s` so that the content point under `from` (a point relative to the area's
 * content origin) ends up under `to`.
 */
export function scaleAbout(state: MagnifierState, s: number, from: Point, to: Point = from): MagnifierState {
  const scale = clamp(s, 1, MAX_SCALE);
  const cx = (from.x - state.tx) / state.s;
  const cy = (from.y - state.ty) / state.s;
  return { s: scale, tx: to.x - scale * cx, ty: to.y - scale * cy };
}

/** Ctrl + wheel: a smooth factor per wheel delta, about the pointer. */
export function wheelZoom(state: MagnifierState, deltaY: number, pointer: Point): MagnifierState {
  return scaleAbout(state, state.s * Math.exp(-deltaY / 250), pointer);
}

export function pan(state: MagnifierState, dx: number, dy: number): MagnifierState {
  return { ...state, tx: state.tx + dx, ty: state.ty + dy };
}

export interface Pinch {
  start: MagnifierState;
  mid: Point;
  distance: number;
}

export function pinchMove(pinch: Pinch, mid: Point, distance: number): MagnifierState {
  const s = pinch.start.s * (distance / Math.max(pinch.distance, 1e-6));
  return scaleAbout(pinch.start, s, pinch.mid, mid);
}

/** After a pinch: a scale barely above 1 returns to the plain page. */
export function endPinch(state: MagnifierState): MagnifierState {
  return state.s < SNAP_BACK_SCALE ? IDENTITY : state;
}

/** A double tap toggles between the plain page and a 2.5× view about the tap. */
export function doubleTap(state: MagnifierState, at: Point): MagnifierState {
  return state.s > 1 ? IDENTITY : scaleAbout(state, DOUBLE_TAP_SCALE, at);
}

export interface Tap {
  time: number;
  x: number;
  y: number;
}

export function isDoubleTap(previous: Tap | null, current: Tap): boolean {
  if (!previous) return false;
  return (
    current.time - previous.time <= DOUBLE_TAP_MS &&
    Math.hypot(current.x - previous.x, current.y - previous.y) < DOUBLE_TAP_PX
  );
}

export function transformOf(state: MagnifierState): string | undefined {
  return state.s > 1 ? `translate(${state.tx}px, ${state.ty}px) scale(${state.s})` : undefined;
}

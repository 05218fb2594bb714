import { describe, expect, it } from 'vitest';
import {
  IDENTITY,
  clampMagnifier,
  doubleTap,
  endPinch,
  isDoubleTap,
  pinchMove,
  scaleAbout,
  wheelZoom,
} from './magnifier';

const area = { width: 800, height: 600, scrollTop: 100 };

describe('magnifier clamping', () => {
  it('keeps the layer covering the visible area', () => {
    expect(clampMagnifier({ s: 2, tx: 50, ty: 0 }, area)).toEqual({ s: 2, tx: 0, ty: -100 });
    expect(clampMagnifier({ s: 2, tx: -5000, ty: -5000 }, area)).toEqual({ s: 2, tx: -800, ty: -700 });
    expect(clampMagnifier({ s: 9, tx: -10, ty: -200 }, area).s).toBe(5);
  });

  it('is the identity at a scale of 1 or below', () => {
    expect(clampMagnifier({ s: 1, tx: -30, ty: -30 }, area)).toEqual(IDENTITY);
    expect(clampMagnifier({ s: 0.5, tx: 0, ty: 0 }, area)).toEqual(IDENTITY);
  });
});

describe('zooming about a point', () => {
  it('keeps the content point under the pointer', () => {
    const pointer = { x: 300, y: 400 };
    const zoomed = wheelZoom({ s: 1.5, tx: -40, ty: -60 }, -250, pointer);
    expect(zoomed.s).toBeCloseTo(1.5 * Math.E);
    const before = { x: (300 + 40) / 1.5, y: (400 + 60) / 1.5 };
    expect((pointer.x - zoomed.tx) / zoomed.s).toBeCloseTo(before.x);
    expect((pointer.y - zoomed.ty) / zoomed.s).toBeCloseTo(before.y);
  });

  it('never scales outside [1, 5]', () => {
    expect(scaleAbout(IDENTITY, 7, { x: 0, y: 0 }).s).toBe(5);
    expect(scaleAbout({ s: 2, tx: 0, ty: 0 }, 0.3, { x: 0, y: 0 }).s).toBe(1);
  });
});

describe('pinch', () => {
  const pinch = { start: IDENTITY, mid: { x: 100, y: 100 }, distance: 100 };

  it.each([
    [104, IDENTITY],
    [106, null],
  ])('ending at distance %s snaps back only below 1.05', (distance, expected) => {
    const moved = pinchMove(pinch, { x: 100, y: 100 }, distance);
    const ended = endPinch(moved);
    if (expected) expect(ended).toEqual(expected);
    else expect(ended.s).toBeCloseTo(1.06);
  });

  it('moves the pinched content point with the fingers', () => {
    const moved = pinchMove(pinch, { x: 150, y: 120 }, 200);
    expect(moved.s).toBe(2);
    expect((150 - moved.tx) / moved.s).toBeCloseTo(100);
    expect((120 - moved.ty) / moved.s).toBeCloseTo(100);
  });
});

describe('double tap', () => {
  it('needs two lifts within 300 ms and 30 px', () => {
    const first = { time: 1000, x: 10, y: 10 };
    expect(isDoubleTap(first, { time: 1250, x: 20, y: 20 })).toBe(true);
    expect(isDoubleTap(first, { time: 1350, x: 10, y: 10 })).toBe(false);
    expect(isDoubleTap(first, { time: 1100, x: 45, y: 10 })).toBe(false);
    expect(isDoubleTap(null, first)).toBe(false);
  });

  it('zooms 2.5× about the tap, or returns to the plain page', () => {
    const zoomed = doubleTap(IDENTITY, { x: 200, y: 100 });
    expect(zoomed).toEqual({ s: 2.5, tx: -300, ty: -150 });
    expect(doubleTap(zoomed, { x: 0, y: 0 })).toEqual(IDENTITY);
  });
});

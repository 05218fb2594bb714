// Wires the magnifier's gestures to the scrolling main area: Ctrl + wheel, wheel panning,
// pinch, one-finger pan and double tap.
import { createSignal, onCleanup, type Accessor } from 'solid-js';
import {
  IDENTITY,
  clampMagnifier,
  doubleTap,
  endPinch,
  isDoubleTap,
  pan,
  pinchMove,
  wheelZoom,
  type MagnifierState,
  type Pinch,
  type Point,
  type Tap,
} from './magnifier';

export interface MagnifierControl {
  state: Accessor<MagnifierState>;
  animated: Accessor<boolean>;
  reset: () => void;
  attach: (area: HTMLElement) => void;
}

export function createMagnifier(): MagnifierControl {
  const [state, setState] = createSignal<MagnifierState>(IDENTITY);
  const [animated, setAnimated] = createSignal(false);
  let area: HTMLElement | undefined;

  const areaSize = () => ({
    width: area?.clientWidth ?? 0,
    height: area?.clientHeight ?? 0,
    scrollTop: area?.scrollTop ?? 0,
  });
  const apply = (next: MagnifierState, animate = false) => {
    setAnimated(animate);
    setState(clampMagnifier(next, areaSize()));
  };
  /** A client point as a point of the area's content (its origin scrolls with it). */
  const local = (clientX: number, clientY: number): Point => {
    const rect = area!.getBoundingClientRect();
    return { x: clientX - rect.left, y: clientY - rect.top + area!.scrollTop };
  };

  const onWheel = (event: WheelEvent) => {
    if (event.ctrlKey || event.metaKey) {
      event.preventDefault();
      apply(wheelZoom(state(), event.deltaY, local(event.clientX, event.clientY)));
    } else if (state().s > 1) {
      event.preventDefault();
      apply(pan(state(), -event.deltaX, -event.deltaY));
    }
  };

  let pinch: Pinch | null = null;
  let panStart: { state: MagnifierState; x: number; y: number } | null = null;
  let lastTap: Tap | null = null;
  const midpoint = (touches: TouchList): Point =>
    local((touches[0].clientX + touches[1].clientX) / 2, (touches[0].clientY + touches[1].clientY) / 2);
  const spread = (touches: TouchList) =>
    Math.hypot(touches[0].clientX - touches[1].clientX, touches[0].clientY - touches[1].clientY);
  const startPan = (touch: Touch) => {
    panStart = { state: state(), x: touch.clientX, y: touch.clientY };
  };

  const onTouchStart = (event: TouchEvent) => {
    if (event.touches.length >= 2) {
      event.preventDefault();
      panStart = null;
      pinch = { start: state(), mid: midpoint(event.touches), distance: spread(event.touches) };
    } else if (event.touches.length === 1 && state().s > 1) {
      startPan(event.touches[0]);
    }
  };
  const onTouchMove = (event: TouchEvent) => {
    if (pinch && event.touches.length >= 2) {
      event.preventDefault();
      apply(pinchMove(pinch, midpoint(event.touches), spread(event.touches)));
    } else if (panStart && event.touches.length === 1) {
      event.preventDefault();
      const touch = event.touches[0];
      apply(pan(panStart.state, touch.clientX - panStart.x, touch.clientY - panStart.y));
    }
  };
  const onTouchEnd = (event: TouchEvent) => {
    if (pinch && event.touches.length < 2) {
      pinch = null;
      const ended = endPinch(state());
      if (ended !== state()) apply(ended, true);
      if (event.touches.length === 1) startPan(event.touches[0]);
    }
    if (event.touches.length === 0) {
      panStart = null;
      const touch = event.changedTouches[0];
      if (!touch) return;
      const tap: Tap = { time: event.timeStamp, x: touch.clientX, y: touch.clientY };
      if (isDoubleTap(lastTap, tap)) {
        event.preventDefault();
        apply(doubleTap(state(), local(tap.x, tap.y)), true);
        lastTap = null;
      } else {
        lastTap = tap;
      }
    }
  };
  const onScroll = () => {
    if (state().s > 1) apply(state());
  };

  return {
    state,
    animated,
    reset: () => apply(IDENTITY),
    attach(element: HTMLElement) {
      area = element;
      const options = { passive: false } as const;
      element.addEventListener('wheel', onWheel, options);
      element.addEventListener('touchstart', onTouchStart, options);
      element.addEventListener('touchmove', onTouchMove, options);
      element.addEventListener('touchend', onTouchEnd, options);
      element.addEventListener('touchcancel', onTouchEnd, options);
      element.addEventListener('scroll', onScroll);
      onCleanup(() => {
        element.removeEventListener('wheel', onWheel);
        element.removeEventListener('touchstart', onTouchStart);
        element.removeEventListener('touchmove', onTouchMove);
        element.removeEventListener('touchend', onTouchEnd);
        element.removeEventListener('touchcancel', onTouchEnd);
        element.removeEventListener('scroll', onScroll);
      });
    },
  };
}

// Whether the lesson has room for its margin column: measured on the main area in screen
// pixels and divided by the text zoom, since a zoomed page holds fewer CSS pixels.
import { createSignal, onCleanup, type Accessor } from 'solid-js';

/** The narrowest main area, in CSS pixels of the zoomed page, that keeps notes in the margin. */
export const MARGIN_LAYOUT_MIN_WIDTH = 1100;

export function usesMarginLayout(widthPx: number, zoom: number): boolean {
  return zoom > 0 && widthPx / zoom >= MARGIN_LAYOUT_MIN_WIDTH;
}

/** Follows the width of the element given to `attach`; `wide()` says whether to use the margin. */
export function createMarginLayout(zoom: Accessor<number>) {
  const [width, setWidth] = createSignal(0);
  let observer: ResizeObserver | undefined;
  onCleanup(() => observer?.disconnect());
  return {
    attach(element: HTMLElement) {
      setWidth(element.clientWidth);
      if (typeof ResizeObserver === 'undefined') return;
      observer = new ResizeObserver(() => setWidth(element.clientWidth));
      observer.observe(element);
    },
    wide: () => usesMarginLayout(width(), zoom()),
  };
}

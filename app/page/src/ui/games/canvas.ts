// Game pictures on a canvas: drawn in fixed logical coordinates, at the device's pixel density
// for the size the canvas is shown at, and again whenever that size or the colour theme changes.
import { onCleanup, onMount } from 'solid-js';

/** The theme colours a picture uses, read from the stylesheet's variables. */
export interface Palette {
  text: string;
  estompat: string;
  linie: string;
  linieTare: string;
  grila: string;
  panou: string;
  pagina: string;
  capitol: string;
  verde: string;
  rosu: string;
  cald: string;
  galben: string;
}

const PALETTE_VARIABLES: Record<keyof Palette, string> = {
  text: '--text',
  estompat: '--estompat',
  linie: '--linie',
  linieTare: '--linie-tare',
  grila: '--grila-tare',
  panou: '--panou',
  pagina: '--pagina',
  capitol: '--capitol',
  verde: '--v',
  rosu: '--eroare',
  cald: '--t',
  galben: '--galben-linie',
};

function readPalette(element: Element): Palette {
  const style = getComputedStyle(element);
  const palette = {} as Palette;
  for (const [name, variable] of Object.entries(PALETTE_VARIABLES) as [keyof Palette, string][])
    palette[name] = style.getPropertyValue(variable).trim() || '#888';
  return palette;
}

export type Painter = (ctx: CanvasRenderingContext2D, palette: Palette) => void;

/** The family of the pictures' lettering: the page's sans-serif. */
export function pictureFont(size: number, weight = 400): string {
  return `${weight} ${size}px Bahnschrift, 'Segoe UI', 'Noto Sans', 'DejaVu Sans', 'Liberation Sans', sans-serif`;
}

/**
 * Keeps `canvas` painted by `paint` in a width × height coordinate space. Returns the function
 * that repaints it, for animations and state changes.
 */
export function useCrispCanvas(
  canvas: () => HTMLCanvasElement | undefined,
  width: number,
  height: number,
  paint: Painter,
): () => void {
  const repaint = () => {
    const element = canvas();
    const ctx = element?.getContext('2d');
    if (!element || !ctx) return;
    const shown = element.getBoundingClientRect().width || width;
    const scale = (shown / width) * (window.devicePixelRatio || 1);
    const pixelsWide = Math.max(1, Math.round(width * scale));
    const pixelsHigh = Math.max(1, Math.round(height * scale));
    if (element.width !== pixelsWide || element.height !== pixelsHigh) {
      element.width = pixelsWide;
      element.height = pixelsHigh;
    }
    ctx.setTransform(pixelsWide / width, 0, 0, pixelsHigh / height, 0, 0);
    ctx.clearRect(0, 0, width, height);
    paint(ctx, readPalette(element));
  };
  onMount(() => {
    const element = canvas();
    if (!element) return;
    const resized = typeof ResizeObserver === 'undefined' ? undefined : new ResizeObserver(() => repaint());
    resized?.observe(element);
    const themed = new MutationObserver(() => repaint());
    themed.observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme', 'style'] });
    onCleanup(() => {
      resized?.disconnect();
      themed.disconnect();
    });
    repaint();
  });
  return repaint;
}

/** A rounded rectangle's path, drawn with arcs so older web views without `roundRect` show it too. */
export function roundedRect(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  w: number,
  h: number,
  r: number,
): void {
  ctx.beginPath();
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

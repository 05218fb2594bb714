// Shared drawing helpers of the clip scenes: a 960 × 540 picture on a canvas, and the numbers
// written on it.
import { roundToDecimals } from '../../../engine/number-format';

export const WIDTH = 960;
export const HEIGHT = 540;
export const FONT = 'Bahnschrift, "Segoe UI", sans-serif';

/** The canvas's context in picture units, sharp on dense screens. */
export function pictureContext(canvas: HTMLCanvasElement): CanvasRenderingContext2D | null {
  const ratio = Math.max(1, Math.round(window.devicePixelRatio || 1));
  if (canvas.width !== WIDTH * ratio) {
    canvas.width = WIDTH * ratio;
    canvas.height = HEIGHT * ratio;
  }
  const ctx = canvas.getContext('2d');
  ctx?.setTransform(ratio, 0, 0, ratio, 0, 0);
  return ctx;
}

/** A number with exactly one decimal and a decimal comma ("8,5", "3,0"). */
export function oneDecimal(x: number): string {
  const rounded = roundToDecimals(x, 1);
  return (rounded === 0 ? 0 : rounded).toFixed(1).replace('.', ',');
}

/** A rounded box with a fill and an optional border. */
export function roundedBox(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  w: number,
  h: number,
  r: number,
  fill: string,
  stroke?: string,
): void {
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, r);
  ctx.fillStyle = fill;
  ctx.fill();
  if (stroke) {
    ctx.strokeStyle = stroke;
    ctx.lineWidth = 1.5;
    ctx.stroke();
  }
}

export function text(
  ctx: CanvasRenderingContext2D,
  value: string,
  x: number,
  y: number,
  options: { size?: number; color?: string; align?: CanvasTextAlign; weight?: string } = {},
): void {
  ctx.font = `${options.weight ?? ''} ${options.size ?? 14}px ${FONT}`;
  ctx.fillStyle = options.color ?? '#1c2733';
  ctx.textAlign = options.align ?? 'left';
  ctx.textBaseline = 'middle';
  ctx.fillText(value, x, y);
}

/** A distance drawn as a line from x1 to x2 at height y, with a short upright tick at each end. */
export function spanLine(ctx: CanvasRenderingContext2D, x1: number, x2: number, y: number): void {
  ctx.beginPath();
  ctx.moveTo(x1, y);
  ctx.lineTo(x2, y);
  for (const x of [x1, x2]) {
    ctx.moveTo(x, y - 7);
    ctx.lineTo(x, y + 7);
  }
  ctx.stroke();
}

/** A stopwatch dial whose hand turns once a minute. */
export function dial(ctx: CanvasRenderingContext2D, cx: number, cy: number, r: number, seconds: number): void {
  ctx.beginPath();
  ctx.arc(cx, cy, r, 0, 2 * Math.PI);
  ctx.fillStyle = '#fff';
  ctx.fill();
  ctx.strokeStyle = '#1c2733';
  ctx.lineWidth = 2;
  ctx.stroke();
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * 2 * Math.PI;
    ctx.beginPath();
    ctx.moveTo(cx + Math.sin(a) * r * 0.78, cy - Math.cos(a) * r * 0.78);
    ctx.lineTo(cx + Math.sin(a) * r * 0.92, cy - Math.cos(a) * r * 0.92);
    ctx.lineWidth = 1.2;
    ctx.stroke();
  }
  const a = (seconds / 60) * 2 * Math.PI;
  ctx.beginPath();
  ctx.moveTo(cx, cy);
  ctx.lineTo(cx + Math.sin(a) * r * 0.8, cy - Math.cos(a) * r * 0.8);
  ctx.strokeStyle = '#c8372d';
  ctx.lineWidth = 2.2;
  ctx.stroke();
}

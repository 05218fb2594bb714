// What the motion scene writes over its world: the x axis, dimension lines, counters, the
// stopwatch, the time-factor badge and the caption.
import { formatNumber } from '../../../../engine/number-format';
import { position, quantity, type Quantity, type MotionWorld } from '../../../../engine/clips/motion/world';
import { WIDTH, dial, oneDecimal, roundedBox, spanLine, text } from '../canvas';
import type { MotionView } from './view';

const SYMBOLS: Record<Quantity, [symbol: string, unit: string]> = {
  d: ['d', 'm'],
  dx: ['Δx', 'm'],
  v: ['v', 'm/s'],
  x: ['x', 'm'],
};

export function drawAxis(ctx: CanvasRenderingContext2D, world: MotionWorld, view: MotionView): void {
  if (!world.axa) return;
  ctx.fillStyle = 'rgb(255 255 255 / 88%)';
  ctx.fillRect(0, 314, WIDTH, 34);
  ctx.strokeStyle = '#1c2733';
  ctx.fillStyle = '#1c2733';
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(0, 330);
  ctx.lineTo(WIDTH - 4, 330);
  ctx.stroke();
  ctx.beginPath();
  ctx.moveTo(WIDTH - 2, 330);
  ctx.lineTo(WIDTH - 13, 325);
  ctx.lineTo(WIDTH - 13, 335);
  ctx.fill();
  for (const x of view.posts) {
    const px = view.px(x);
    ctx.beginPath();
    ctx.moveTo(px, 325);
    ctx.lineTo(px, 335);
    ctx.lineWidth = 1.5;
    ctx.stroke();
    if (px < WIDTH - 60) text(ctx, formatNumber(x, 0), px, 342, { size: 12, align: 'center' });
  }
  for (const body of world.corpuri.values()) {
    if (!body.vizibil) continue;
    ctx.beginPath();
    ctx.arc(view.px(position(body, world.t)), 330, 5, 0, 2 * Math.PI);
    ctx.fillStyle = body.culoare;
    ctx.fill();
  }
  text(ctx, 'x (m)', WIDTH - 16, 319, { size: 12, align: 'right', weight: '600' });
}

export function drawDimensions(ctx: CanvasRenderingContext2D, world: MotionWorld, view: MotionView): void {
  world.cote.forEach(([first, second], n) => {
    const a = world.corpuri.get(first);
    const b = world.corpuri.get(second);
    if (!a || !b) return;
    const xa = position(a, world.t);
    const xb = position(b, world.t);
    const [pa, pb] = [view.px(xa), view.px(xb)];
    const y = 150 - 26 * n;
    ctx.strokeStyle = '#1c2733';
    ctx.lineWidth = 1.5;
    spanLine(ctx, pa, pb, y);
    const label = `${formatNumber(Math.abs(xb - xa), 0)} m`;
    ctx.font = '600 13px Bahnschrift, sans-serif';
    const w = ctx.measureText(label).width + 10;
    roundedBox(ctx, (pa + pb) / 2 - w / 2, y - 10, w, 20, 4, '#fff');
    text(ctx, label, (pa + pb) / 2, y, { size: 13, weight: '600', align: 'center' });
  });
}

export function drawCounters(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  const rows = world.contoare.filter((c) => world.corpuri.has(c.corp));
  if (rows.length === 0) return;
  roundedBox(ctx, 10, 10, 196, 26 * rows.length + 8, 6, 'rgb(255 255 255 / 92%)', '#b9c2cd');
  rows.forEach((counter, i) => {
    const body = world.corpuri.get(counter.corp)!;
    const y = 10 + 4 + 26 * i + 13;
    ctx.fillStyle = body.culoare;
    ctx.fillRect(18, y - 6, 12, 12);
    const [symbol, unit] = SYMBOLS[counter.marime];
    const value = oneDecimal(quantity(body, counter.marime, world.t));
    text(ctx, `${body.id}: ${symbol} = ${value} ${unit}`, 38, y, { size: 16, weight: '600' });
  });
}

export function drawStopwatch(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  if (!world.ceas) return;
  const elapsed = (world.ceas.oprit ?? world.t) - world.ceas.start;
  roundedBox(ctx, WIDTH - 150, 10, 140, 60, 6, 'rgb(255 255 255 / 92%)', '#b9c2cd');
  dial(ctx, WIDTH - 120, 40, 22, elapsed);
  text(ctx, `${oneDecimal(elapsed)} s`, WIDTH - 88, 40, { size: 17, weight: '600' });
}

export function drawTimeFactor(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  if (world.factor === 1) return;
  const label = `${world.factor < 1 ? 'timp încetinit' : 'timp accelerat'} ×${formatNumber(world.factor)}`;
  ctx.font = '600 13px Bahnschrift, sans-serif';
  const w = ctx.measureText(label).width + 16;
  roundedBox(ctx, WIDTH - 10 - w, 78, w, 24, 12, '#b86e00');
  text(ctx, label, WIDTH - 10 - w / 2, 90, { size: 13, weight: '600', color: '#fff', align: 'center' });
}

export function drawCaption(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  if (world.eticheta === '') return;
  const half = Math.min(262, 9 * [...world.eticheta].length + 22);
  roundedBox(ctx, WIDTH / 2 - half, 12, 2 * half, 34, 8, 'rgb(16 20 26 / 82%)');
  ctx.save();
  ctx.beginPath();
  ctx.rect(WIDTH / 2 - half + 6, 12, 2 * half - 12, 34);
  ctx.clip();
  text(ctx, world.eticheta, WIDTH / 2, 29, { size: 17, weight: '600', color: '#fff', align: 'center' });
  ctx.restore();
}

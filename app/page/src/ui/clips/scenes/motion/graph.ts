// The live graph panel of the motion scene: position or velocity against time for the traced
// bodies, with the area under one of them filled.
import { niceTicks } from '../../../../engine/charts';
import { position, type MotionWorld, type Sample } from '../../../../engine/clips/motion/world';
import { formatNumber } from '../../../../engine/number-format';
import { roundedBox, text } from '../canvas';

const PANEL = { x: 28, y: 352, w: 904, h: 182 };
const LEFT = 96;
const RIGHT = 900;
const BOTTOM = 500;
const TOP = 372;

/** A trace's points [t, value]; a velocity trace steps at each change of speed. */
export function tracePoints(
  history: readonly Sample[],
  now: Sample | undefined,
  kind: 'xt' | 'vt',
  t0: number,
  t1: number,
) {
  const points: [number, number][] = [];
  const samples = now ? [...history, now] : history;
  let previous: Sample | undefined;
  for (const sample of samples) {
    const [t, x, v] = sample;
    if (t >= t0 && t <= t1) {
      if (kind === 'vt' && previous && previous[2] !== v && points.length > 0) points.push([t, previous[2]]);
      points.push([t, kind === 'vt' ? v : x]);
    }
    previous = sample;
  }
  return points;
}

export function drawGraph(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  const g = world.grafic;
  if (!g) return;
  const span = g.ymax - g.ymin || 1;
  const tmax = g.tmax > 0 ? g.tmax : 20;
  const px = (t: number) => LEFT + ((t - g.t0) / tmax) * (RIGHT - LEFT);
  const py = (y: number) => BOTTOM - ((y - g.ymin) / span) * (BOTTOM - TOP);
  roundedBox(ctx, PANEL.x, PANEL.y, PANEL.w, PANEL.h, 8, 'rgb(255 255 255 / 94%)', '#b9c2cd');

  ctx.lineWidth = 1;
  ctx.strokeStyle = '#dbe5f0';
  for (const t of niceTicks(0, tmax).valori.filter((t) => t <= tmax)) {
    ctx.beginPath();
    ctx.moveTo(px(g.t0 + t), TOP);
    ctx.lineTo(px(g.t0 + t), BOTTOM);
    ctx.stroke();
    text(ctx, formatNumber(t), px(g.t0 + t), BOTTOM + 14, { size: 11, align: 'center', color: '#5a6675' });
  }
  for (const y of niceTicks(Math.min(0, g.ymin), g.ymax).valori.filter((y) => y >= g.ymin && y <= g.ymax)) {
    ctx.beginPath();
    ctx.moveTo(LEFT, py(y));
    ctx.lineTo(RIGHT, py(y));
    ctx.stroke();
    text(ctx, formatNumber(y), LEFT - 6, py(y), { size: 11, align: 'right', color: '#5a6675' });
  }
  const axisY = py(Math.max(g.ymin, 0));
  ctx.strokeStyle = '#1c2733';
  ctx.lineWidth = 1.6;
  ctx.beginPath();
  ctx.moveTo(LEFT, BOTTOM + 2);
  ctx.lineTo(LEFT, TOP - 8);
  ctx.moveTo(LEFT, axisY);
  ctx.lineTo(RIGHT + 10, axisY);
  ctx.stroke();
  text(ctx, 't (s)', RIGHT + 4, axisY - 10, { size: 12, weight: '600', align: 'right' });
  text(ctx, g.tip === 'vt' ? 'v (m/s)' : 'x (m)', LEFT + 6, TOP - 4, { size: 12, weight: '600' });

  ctx.save();
  ctx.beginPath();
  ctx.rect(LEFT, TOP - 2, RIGHT - LEFT + 2, BOTTOM - TOP + 4);
  ctx.clip();
  const t1 = g.t0 + tmax;
  for (const id of g.corpuri) {
    const body = world.corpuri.get(id);
    if (!body) continue;
    const now: Sample | undefined = world.t <= t1 ? [world.t, position(body, world.t), body.v] : undefined;
    const points = tracePoints(body.istoric, now, g.tip, g.t0, t1);
    if (points.length === 0) continue;
    if (g.arie === id && points.length >= 2) {
      ctx.beginPath();
      ctx.moveTo(px(points[0][0]), axisY);
      for (const [t, y] of points) ctx.lineTo(px(t), py(y));
      ctx.lineTo(px(points[points.length - 1][0]), axisY);
      ctx.closePath();
      ctx.globalAlpha = 0.22;
      ctx.fillStyle = body.culoare;
      ctx.fill();
      ctx.globalAlpha = 1;
    }
    ctx.beginPath();
    points.forEach(([t, y], i) => (i === 0 ? ctx.moveTo(px(t), py(y)) : ctx.lineTo(px(t), py(y))));
    ctx.strokeStyle = body.culoare;
    ctx.lineWidth = 2.5;
    ctx.stroke();
    const [tl, yl] = points[points.length - 1];
    ctx.beginPath();
    ctx.arc(px(tl), py(yl), 4.5, 0, 2 * Math.PI);
    ctx.fillStyle = body.culoare;
    ctx.fill();
  }
  ctx.restore();
}

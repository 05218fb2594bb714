// The bodies of the motion scene: each type's figure facing its direction of motion, wheels that
// turn and legs that swing with the distance travelled, trains as a row of cars, and the labels.
import { distance, position, type MotionBody, type MotionWorld } from '../../../../engine/clips/motion/world';
import { text } from '../canvas';
import type { MotionView } from './view';

/** Drawn train length in pixels per car, roughly. */
const TRAIN_CAR = 150;
const LABEL_HEIGHT: Partial<Record<MotionBody['tip'], number>> = { tren: 76, colac: 32, musca: 114 };

/** Lane baselines: [first lane, second lane]. */
const LANES: Record<MotionWorld['fundal'], [number, number]> = {
  drum: [292, 258],
  rau: [298, 268],
  'cale-ferata': [290, 290],
};

function wheel(ctx: CanvasRenderingContext2D, x: number, y: number, r: number, angle: number) {
  ctx.beginPath();
  ctx.arc(x, y, r, 0, 2 * Math.PI);
  ctx.fillStyle = '#22262b';
  ctx.fill();
  ctx.beginPath();
  ctx.arc(x, y, r * 0.55, 0, 2 * Math.PI);
  ctx.fillStyle = '#c9ced6';
  ctx.fill();
  ctx.strokeStyle = '#22262b';
  ctx.lineWidth = 1.5;
  for (let i = 0; i < 3; i++) {
    const a = angle + (i * Math.PI * 2) / 3;
    ctx.beginPath();
    ctx.moveTo(x, y);
    ctx.lineTo(x + Math.cos(a) * r * 0.55, y + Math.sin(a) * r * 0.55);
    ctx.stroke();
  }
}

function windows(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number) {
  ctx.fillStyle = '#d6ecfa';
  ctx.beginPath();
  ctx.roundRect(x, y, w, h, 2);
  ctx.fill();
}

/** Draws a figure facing right, its origin at the body's position on the lane. */
function figure(ctx: CanvasRenderingContext2D, body: MotionBody, colour: string, travelled: number, ppm: number) {
  const roll = (r: number) => (travelled * ppm) / r;
  switch (body.tip) {
    case 'masina': {
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.roundRect(-32, -24, 64, 16, 5);
      ctx.fill();
      ctx.beginPath();
      ctx.moveTo(-18, -24);
      ctx.lineTo(-12, -36);
      ctx.lineTo(10, -36);
      ctx.lineTo(19, -24);
      ctx.fill();
      windows(ctx, -11, -33, 9, 8);
      windows(ctx, 1, -33, 10, 8);
      wheel(ctx, -19, -8, 8, roll(8));
      wheel(ctx, 19, -8, 8, roll(8));
      break;
    }
    case 'camion': {
      ctx.fillStyle = '#e9e4da';
      ctx.fillRect(-50, -46, 70, 34);
      ctx.strokeStyle = colour;
      ctx.lineWidth = 3;
      ctx.strokeRect(-50, -46, 70, 34);
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.roundRect(22, -38, 28, 26, [6, 6, 2, 2]);
      ctx.fill();
      windows(ctx, 36, -34, 10, 9);
      for (const x of [-36, -18, 36]) wheel(ctx, x, -8, 8, roll(8));
      break;
    }
    case 'bicicleta': {
      wheel(ctx, -14, -10, 10, roll(10));
      wheel(ctx, 14, -10, 10, roll(10));
      ctx.strokeStyle = colour;
      ctx.lineWidth = 2.5;
      ctx.beginPath();
      ctx.moveTo(-14, -10);
      ctx.lineTo(-3, -24);
      ctx.lineTo(11, -24);
      ctx.lineTo(14, -10);
      ctx.moveTo(-14, -10);
      ctx.lineTo(0, -10);
      ctx.lineTo(11, -24);
      ctx.stroke();
      ctx.strokeStyle = '#2c3440';
      ctx.lineWidth = 3;
      ctx.beginPath();
      ctx.moveTo(-3, -26);
      ctx.lineTo(2, -44);
      ctx.lineTo(11, -30);
      ctx.moveTo(-3, -26);
      ctx.lineTo(0, -12);
      ctx.stroke();
      ctx.beginPath();
      ctx.arc(3, -50, 5, 0, 2 * Math.PI);
      ctx.fillStyle = '#f0c7a0';
      ctx.fill();
      break;
    }
    case 'pieton': {
      const swing = 0.5 * Math.sin(travelled * 4.5);
      ctx.strokeStyle = '#2c3440';
      ctx.lineWidth = 3;
      ctx.lineCap = 'round';
      ctx.beginPath();
      for (const side of [1, -1]) {
        ctx.moveTo(0, -20);
        ctx.lineTo(Math.sin(swing * side) * 20, -20 + Math.cos(swing * side) * 20);
      }
      ctx.stroke();
      ctx.strokeStyle = colour;
      ctx.lineWidth = 6;
      ctx.beginPath();
      ctx.moveTo(0, -20);
      ctx.lineTo(0, -40);
      ctx.stroke();
      ctx.lineWidth = 2.5;
      ctx.beginPath();
      ctx.moveTo(0, -38);
      ctx.lineTo(-Math.sin(swing) * 14, -38 + Math.cos(swing) * 14);
      ctx.stroke();
      ctx.beginPath();
      ctx.arc(0, -47, 6, 0, 2 * Math.PI);
      ctx.fillStyle = '#f0c7a0';
      ctx.fill();
      ctx.lineCap = 'butt';
      break;
    }
    case 'barca': {
      ctx.fillStyle = colour;
      ctx.beginPath();
      ctx.moveTo(-38, -16);
      ctx.lineTo(40, -16);
      ctx.lineTo(28, 0);
      ctx.lineTo(-32, 0);
      ctx.closePath();
      ctx.fill();
      ctx.fillStyle = '#f4f1ea';
      ctx.fillRect(-18, -30, 26, 14);
      windows(ctx, -14, -27, 8, 7);
      windows(ctx, -3, -27, 8, 7);
      break;
    }
    case 'colac': {
      for (let i = 0; i < 8; i++) {
        ctx.beginPath();
        ctx.arc(0, -8, 9, (i * Math.PI) / 4, ((i + 1) * Math.PI) / 4);
        ctx.strokeStyle = i % 2 === 0 ? colour : '#fff';
        ctx.lineWidth = 6;
        ctx.stroke();
      }
      break;
    }
    case 'musca': {
      const y = -96;
      const flap = Math.sin(travelled * 40) * 3;
      ctx.fillStyle = 'rgb(220 235 250 / 85%)';
      ctx.beginPath();
      ctx.ellipse(-2, y - 6 - flap, 6, 3, -0.5, 0, 2 * Math.PI);
      ctx.ellipse(2, y - 6 + flap, 6, 3, 0.5, 0, 2 * Math.PI);
      ctx.fill();
      ctx.fillStyle = '#1c1f24';
      ctx.beginPath();
      ctx.ellipse(0, y, 7, 4, 0, 0, 2 * Math.PI);
      ctx.fill();
      ctx.beginPath();
      ctx.arc(7, y - 1, 3, 0, 2 * Math.PI);
      ctx.fill();
      break;
    }
    case 'tren':
      break;
  }
}

/** A train ending at its position: max(1, length ÷ 150) cars over its drawn length. */
function train(ctx: CanvasRenderingContext2D, front: number, y: number, drawn: number, colour: string) {
  const cars = Math.max(1, Math.round(drawn / TRAIN_CAR));
  const carLength = drawn / cars;
  for (let i = 0; i < cars; i++) {
    const right = front - i * carLength;
    const left = right - carLength + 4;
    ctx.fillStyle = colour;
    ctx.beginPath();
    ctx.roundRect(left, y - 56, right - left, 46, i === 0 ? [4, 16, 4, 4] : 4);
    ctx.fill();
    ctx.fillStyle = 'rgb(255 255 255 / 85%)';
    ctx.fillRect(left, y - 24, right - left, 4);
    for (let x = left + 10; x + 16 < right - (i === 0 ? 14 : 6); x += 26) windows(ctx, x, y - 48, 16, 14);
    if (i === 0) windows(ctx, right - 14, y - 48, 10, 14);
    for (const x of [left + 14, right - 14]) {
      ctx.beginPath();
      ctx.arc(x, y - 7, 5, 0, 2 * Math.PI);
      ctx.fillStyle = '#22262b';
      ctx.fill();
    }
  }
}

/** Faces left while moving left, and a body stopped after moving left keeps facing left. */
function facesLeft(body: MotionBody): boolean {
  if (body.v !== 0) return body.v < 0;
  for (let i = body.istoric.length - 1; i >= 0; i--) {
    if (body.istoric[i][2] !== 0) return body.istoric[i][2] < 0;
  }
  return false;
}

function label(ctx: CanvasRenderingContext2D, id: string, x: number, y: number, colour: string) {
  ctx.font = `700 12px Bahnschrift, sans-serif`;
  const w = Math.max(18, ctx.measureText(id).width + 8);
  ctx.fillStyle = colour;
  ctx.fillRect(x - w / 2, y - 9, w, 18);
  text(ctx, id, x, y, { size: 12, weight: '700', color: '#fff', align: 'center' });
}

export function drawBodies(ctx: CanvasRenderingContext2D, world: MotionWorld, view: MotionView): void {
  const visible = [...world.corpuri.values()].filter((body) => body.vizibil);
  visible.forEach((body, index) => {
    const lane = LANES[world.fundal][index % 2 === 1 ? 1 : 0];
    const x = view.px(position(body, world.t));
    if (body.tip === 'tren') {
      const drawn = Math.max(120, body.lungime * view.ppm);
      if (x < -20 || x - drawn > 980) return;
      train(ctx, x, lane, drawn, body.culoare);
      label(ctx, body.id, x - drawn / 2, lane - LABEL_HEIGHT.tren!, body.culoare);
      return;
    }
    if (x < -120 || x > 1080) return;
    ctx.save();
    ctx.translate(x, lane);
    if (facesLeft(body)) ctx.scale(-1, 1);
    figure(ctx, body, body.culoare, distance(body, world.t), view.ppm);
    ctx.restore();
    label(ctx, body.id, x, lane - (LABEL_HEIGHT[body.tip] ?? 66), body.culoare);
  });
}

// The train scene's picture: the platform and its poles, the car with the passenger, and the
// boxes the narration switches on, seen through the camera on the platform or in the car.
import {
  DOOR_DISTANCE,
  PASSENGER_OFFSET,
  POLE_FIRST,
  POLE_STEP,
  PULSE_LENGTH,
  type TrainModel,
} from '../../../../engine/clips/train/model';
import { HEIGHT, WIDTH, dial, oneDecimal, roundedBox, spanLine, text } from '../canvas';

/** Pixels per metre. */
const SCALE = 30;
const CAR_LENGTH = 20;
const PLATFORM_LENGTH = 12000;
const CAR_BOTTOM = 350;
const RAIL = 376;
const PLATFORM_TOP = 386;
const AXIS = 470;

function backdrop(ctx: CanvasRenderingContext2D, shift: number) {
  const sky = ctx.createLinearGradient(0, 0, 0, RAIL);
  sky.addColorStop(0, '#8cc4ef');
  sky.addColorStop(1, '#e3f1fb');
  ctx.fillStyle = sky;
  ctx.fillRect(0, 0, WIDTH, RAIL);
  // Far hills pass slower than the platform.
  ctx.fillStyle = '#b7d3a8';
  ctx.beginPath();
  ctx.moveTo(0, RAIL);
  for (let x = 0; x <= WIDTH; x += 10) {
    const u = (x + shift * 0.2) / 140;
    ctx.lineTo(x, 250 + 22 * Math.sin(u) + 12 * Math.sin(2.7 * u + 1));
  }
  ctx.lineTo(WIDTH, RAIL);
  ctx.fill();
  ctx.fillStyle = '#8d8478';
  ctx.fillRect(0, RAIL - 4, WIDTH, 14);
  ctx.fillStyle = '#3b3f45';
  ctx.fillRect(0, RAIL - 2, WIDTH, 4);
}

function platform(ctx: CanvasRenderingContext2D, screen: (x: number) => number) {
  const left = screen(0);
  const right = left + PLATFORM_LENGTH;
  ctx.fillStyle = '#6fae5a';
  ctx.fillRect(0, PLATFORM_TOP, WIDTH, HEIGHT - PLATFORM_TOP);
  const from = Math.max(0, left);
  const to = Math.min(WIDTH, right);
  if (to <= from) return;
  ctx.fillStyle = '#c9c2b6';
  ctx.fillRect(from, PLATFORM_TOP, to - from, 64);
  ctx.fillStyle = '#e7c22b';
  ctx.fillRect(from, PLATFORM_TOP + 4, to - from, 5);
  ctx.strokeStyle = '#aaa295';
  ctx.lineWidth = 1;
  const first = left + Math.ceil((from - left) / 60) * 60;
  for (let x = first; x <= to; x += 60) {
    ctx.beginPath();
    ctx.moveTo(x, PLATFORM_TOP + 10);
    ctx.lineTo(x - 14, PLATFORM_TOP + 64);
    ctx.stroke();
  }
  ctx.fillStyle = '#8f887c';
  ctx.fillRect(from, PLATFORM_TOP + 64, to - from, 8);
}

function poles(ctx: CanvasRenderingContext2D, model: TrainModel, screen: (x: number) => number) {
  const lit = new Set(model.highlightedPoles());
  const firstVisible = Math.max(0, Math.floor((model.c - 2 - POLE_FIRST) / POLE_STEP));
  for (let i = firstVisible; ; i++) {
    const x = POLE_FIRST + i * POLE_STEP;
    const px = screen(x);
    if (px > WIDTH + 20) break;
    if (lit.has(x)) {
      ctx.fillStyle = 'rgb(255 214 0 / 55%)';
      ctx.fillRect(px - 12, 120, 24, RAIL - 120);
    }
    ctx.fillStyle = lit.has(x) ? '#b07b00' : '#6b7380';
    ctx.fillRect(px - 4, 130, 8, RAIL - 130);
    ctx.fillRect(px - 4, 142, 60, 5);
  }
  ctx.strokeStyle = '#4a525d';
  ctx.lineWidth = 1.5;
  ctx.beginPath();
  ctx.moveTo(0, 196);
  ctx.lineTo(WIDTH, 196);
  ctx.stroke();
}

function car(ctx: CanvasRenderingContext2D, left: number, alpha: number) {
  const w = CAR_LENGTH * SCALE;
  const top = CAR_BOTTOM - 110;
  ctx.save();
  ctx.globalAlpha = alpha;
  ctx.strokeStyle = '#30343a';
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(left + w / 2 - 30, top - 8);
  ctx.lineTo(left + w / 2, top - 42);
  ctx.lineTo(left + w / 2 + 30, top - 8);
  ctx.moveTo(left + w / 2 - 20, 196);
  ctx.lineTo(left + w / 2 + 20, 196);
  ctx.moveTo(left + w / 2, top - 42);
  ctx.lineTo(left + w / 2, 198);
  ctx.stroke();
  ctx.fillStyle = '#8b9099';
  ctx.beginPath();
  ctx.roundRect(left + 6, top - 10, w - 12, 12, 6);
  ctx.fill();
  ctx.fillStyle = '#1d5fa6';
  ctx.beginPath();
  ctx.roundRect(left, top, w, 110, 10);
  ctx.fill();
  ctx.fillStyle = '#f2f4f7';
  ctx.fillRect(left, CAR_BOTTOM - 30, w, 8);
  ctx.fillStyle = '#d6ecfa';
  for (let x = left + 24; x + 46 < left + w - 60; x += 62) {
    ctx.beginPath();
    ctx.roundRect(x, top + 16, 46, 40, 4);
    ctx.fill();
  }
  const door = left + (PASSENGER_OFFSET + DOOR_DISTANCE) * SCALE;
  ctx.fillStyle = '#174b84';
  ctx.fillRect(door - 18, top + 10, 36, 96);
  ctx.fillStyle = '#d6ecfa';
  ctx.fillRect(door - 12, top + 18, 10, 34);
  ctx.fillRect(door + 2, top + 18, 10, 34);
  ctx.fillStyle = '#22262b';
  for (const x of [left + 70, left + 110, left + w - 110, left + w - 70]) {
    ctx.beginPath();
    ctx.arc(x, RAIL - 12, 12, 0, 2 * Math.PI);
    ctx.fill();
  }
  ctx.restore();
}

function passenger(ctx: CanvasRenderingContext2D, x: number) {
  const seat = CAR_BOTTOM - 54;
  ctx.fillStyle = '#6d43e0';
  ctx.beginPath();
  ctx.roundRect(x - 9, seat - 34, 18, 30, 6);
  ctx.fill();
  ctx.beginPath();
  ctx.arc(x, seat - 44, 9, 0, 2 * Math.PI);
  ctx.fillStyle = '#f0c7a0';
  ctx.fill();
  ctx.fillStyle = '#b22f27';
  ctx.fillRect(x - 14, seat - 6, 28, 8);
}

function axis(ctx: CanvasRenderingContext2D, model: TrainModel, screen: (x: number) => number) {
  ctx.fillStyle = 'rgb(255 255 255 / 90%)';
  ctx.fillRect(0, AXIS - 18, WIDTH, 40);
  ctx.strokeStyle = '#1c2733';
  ctx.fillStyle = '#1c2733';
  ctx.lineWidth = 2;
  const start = Math.max(0, screen(0));
  ctx.beginPath();
  ctx.moveTo(start, AXIS);
  ctx.lineTo(WIDTH - 4, AXIS);
  ctx.stroke();
  ctx.beginPath();
  ctx.moveTo(WIDTH - 2, AXIS);
  ctx.lineTo(WIDTH - 13, AXIS - 5);
  ctx.lineTo(WIDTH - 13, AXIS + 5);
  ctx.fill();
  const first = Math.max(0, Math.floor(model.c / 2) * 2);
  for (let x = first; screen(x) < WIDTH - 14; x += 2) {
    const px = screen(x);
    const major = x % 10 === 0;
    ctx.lineWidth = major ? 2.5 : 1.2;
    ctx.beginPath();
    ctx.moveTo(px, AXIS - (major ? 8 : 5));
    ctx.lineTo(px, AXIS + (major ? 8 : 5));
    ctx.stroke();
    if (x % 4 === 0 && x !== 0 && px < WIDTH - 50) text(ctx, String(x), px, AXIS + 14, { size: 11, align: 'center' });
  }
  if (screen(0) >= -10) text(ctx, 'O', screen(0) + 6, AXIS + 14, { size: 13, weight: '700' });
  text(ctx, 'x (m)', WIDTH - 16, AXIS - 11, { size: 12, weight: '600', align: 'right' });
}

function box(ctx: CanvasRenderingContext2D, lines: string[], x: number, y: number, align: 'left' | 'center') {
  ctx.font = '600 16px Bahnschrift, sans-serif';
  const w = Math.max(...lines.map((line) => ctx.measureText(line).width)) + 24;
  const h = 14 + 22 * lines.length;
  const left = align === 'center' ? x - w / 2 : x;
  roundedBox(ctx, left, y, w, h, 8, 'rgb(255 255 255 / 94%)', '#b9c2cd');
  lines.forEach((line, i) => text(ctx, line, left + 12, y + 18 + 22 * i, { size: 16, weight: '600' }));
}

export function drawTrain(ctx: CanvasRenderingContext2D, model: TrainModel): void {
  const screen = (x: number) => (x - model.c) * SCALE;
  backdrop(ctx, model.c * SCALE);
  poles(ctx, model, screen);
  if (model.tren) car(ctx, screen(model.p), model.fade);
  const px = screen(model.passengerX);
  if (model.pasager) passenger(ctx, px);
  platform(ctx, screen);

  if (model.pasager && model.pulseStart !== undefined) {
    for (const delay of [0, 0.4]) {
      const f = (model.time - model.pulseStart - delay) / (PULSE_LENGTH - 0.4);
      if (f < 0 || f > 1) continue;
      ctx.beginPath();
      ctx.arc(px, CAR_BOTTOM - 80, 14 + 46 * f, 0, 2 * Math.PI);
      ctx.strokeStyle = `rgb(255 200 0 / ${1 - f})`;
      ctx.lineWidth = 4;
      ctx.stroke();
    }
  }
  if (model.distanta) {
    const door = screen(model.p + PASSENGER_OFFSET + DOOR_DISTANCE);
    const y = CAR_BOTTOM - 16;
    ctx.strokeStyle = '#fff';
    ctx.lineWidth = 2;
    spanLine(ctx, px, door, y);
    const label = `${oneDecimal(DOOR_DISTANCE)} m, mereu aceeași`;
    ctx.font = '600 14px Bahnschrift, sans-serif';
    const w = ctx.measureText(label).width + 12;
    roundedBox(ctx, (px + door) / 2 - w / 2, y - 34, w, 22, 5, '#fff');
    text(ctx, label, (px + door) / 2, y - 23, { size: 14, weight: '600', align: 'center' });
  }
  if (model.axa) axis(ctx, model, screen);
  if (model.pozitieX && model.pasager) {
    ctx.setLineDash([6, 5]);
    ctx.strokeStyle = '#6d43e0';
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.moveTo(px, CAR_BOTTOM - 60);
    ctx.lineTo(px, AXIS);
    ctx.stroke();
    ctx.setLineDash([]);
    const label = `x = ${oneDecimal(model.passengerX)} m`;
    ctx.font = '700 15px Bahnschrift, sans-serif';
    const w = ctx.measureText(label).width + 14;
    roundedBox(ctx, px + 8, AXIS - 52, w, 24, 5, '#6d43e0');
    text(ctx, label, px + 15, AXIS - 40, { size: 15, weight: '700', color: '#fff' });
  }
  if (model.referenceBoxShown) box(ctx, [`Corp de referință: ${model.referenceBody}`], 14, 14, 'left');
  if (model.ceasStart !== undefined) {
    const seconds = model.time - model.ceasStart;
    roundedBox(ctx, WIDTH - 190, 14, 176, 64, 8, 'rgb(255 255 255 / 94%)', '#b9c2cd');
    dial(ctx, WIDTH - 160, 46, 24, seconds);
    text(ctx, `t = ${oneDecimal(seconds)} s`, WIDTH - 128, 46, { size: 17, weight: '600' });
  }
  if (model.concluzie) box(ctx, ['față de peron: în mișcare', 'față de vagon: în repaus'], WIDTH / 2, 14, 'center');
  if (model.sistem) box(ctx, ['sistem de referință = peron + axa Ox + ceas'], WIDTH / 2, 92, 'center');
}

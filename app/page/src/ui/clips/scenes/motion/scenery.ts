// The motion scene's scenery: sky, hills and ground, the road, river or railway whose marks pass
// as the view moves, the distance posts and the tunnel.
import { formatNumber } from '../../../../engine/number-format';
import type { MotionWorld } from '../../../../engine/clips/motion/world';
import { HEIGHT, WIDTH, text } from '../canvas';
import type { MotionView } from './view';

export const GROUND = 228;

/** The first multiple of `period` at or after 0 for marks fixed to the world. */
function phase(view: MotionView, period: number, drift = 0): number {
  const shift = -view.a * view.ppm + drift;
  return ((shift % period) + period) % period;
}

function hills(
  ctx: CanvasRenderingContext2D,
  view: MotionView,
  top: number,
  height: number,
  colour: string,
  depth: number,
) {
  const shift = view.a * view.ppm * depth;
  ctx.beginPath();
  ctx.moveTo(0, GROUND);
  for (let x = 0; x <= WIDTH; x += 8) {
    const u = (x + shift) / 180;
    ctx.lineTo(x, top + height * (0.5 + 0.3 * Math.sin(u) + 0.2 * Math.sin(u * 2.3 + 1)));
  }
  ctx.lineTo(WIDTH, GROUND);
  ctx.closePath();
  ctx.fillStyle = colour;
  ctx.fill();
}

export function drawScenery(ctx: CanvasRenderingContext2D, world: MotionWorld, view: MotionView): void {
  const sky = ctx.createLinearGradient(0, 0, 0, GROUND);
  sky.addColorStop(0, '#8cc4ef');
  sky.addColorStop(1, '#dceffb');
  ctx.fillStyle = sky;
  ctx.fillRect(0, 0, WIDTH, GROUND);
  hills(ctx, view, 140, 70, '#a9cf9a', 0.15);
  hills(ctx, view, 175, 45, '#86bb72', 0.35);
  ctx.fillStyle = '#6fae5a';
  ctx.fillRect(0, GROUND, WIDTH, HEIGHT - GROUND);

  switch (world.fundal) {
    case 'drum': {
      ctx.fillStyle = '#5d6168';
      ctx.fillRect(0, GROUND, WIDTH, 72);
      ctx.fillStyle = '#f4f4f4';
      ctx.fillRect(0, 230, WIDTH, 2);
      ctx.fillRect(0, 294, WIDTH, 2);
      for (let x = phase(view, 40) - 40; x < WIDTH; x += 40) ctx.fillRect(x, 262, 22, 3);
      break;
    }
    case 'rau': {
      ctx.fillStyle = '#3f86c4';
      ctx.fillRect(0, GROUND, WIDTH, 84);
      const period = WIDTH / 26;
      const drift = world.vitezaRau * world.t * view.ppm;
      ctx.strokeStyle = 'rgb(255 255 255 / 65%)';
      ctx.lineWidth = 2;
      for (let i = -1; i < 27; i++) {
        const x = phase(view, period, drift) + i * period;
        const y = GROUND + 14 + ((((i * 37) % 60) + 60) % 60);
        ctx.beginPath();
        ctx.moveTo(x, y);
        ctx.quadraticCurveTo(x + 6, y - 4, x + 12, y);
        ctx.stroke();
      }
      ctx.fillStyle = '#8a6f45';
      ctx.fillRect(0, 312, WIDTH, 8);
      break;
    }
    case 'cale-ferata': {
      ctx.fillStyle = '#958b7d';
      ctx.fillRect(0, 262, WIDTH, 46);
      ctx.fillStyle = '#5a3e2b';
      for (let x = phase(view, 20) - 20; x < WIDTH; x += 20) ctx.fillRect(x, 284, 8, 14);
      ctx.fillStyle = '#3b3f45';
      ctx.fillRect(0, 286, WIDTH, 4);
      break;
    }
  }

  for (const x of view.posts) {
    const px = view.px(x);
    ctx.fillStyle = '#fafafa';
    ctx.fillRect(px - 3, GROUND - 22, 6, 22);
    ctx.fillStyle = '#c8372d';
    ctx.fillRect(px - 3, GROUND - 22, 6, 6);
  }
}

/** The tunnel, drawn over the bodies so that they pass inside it. */
export function drawTunnel(ctx: CanvasRenderingContext2D, world: MotionWorld, view: MotionView): void {
  if (!world.tunel) return;
  const left = view.px(world.tunel.x);
  const right = view.px(world.tunel.x + world.tunel.L);
  if (right < -40 || left > WIDTH + 40) return;
  ctx.fillStyle = '#7a6247';
  ctx.beginPath();
  ctx.moveTo(left - 30, 300);
  ctx.bezierCurveTo(left, 150, right, 150, right + 30, 300);
  ctx.closePath();
  ctx.fill();
  ctx.fillStyle = '#5e9a4b';
  ctx.beginPath();
  ctx.moveTo(left - 10, 205);
  ctx.bezierCurveTo(left + 10, 160, right - 10, 160, right + 10, 205);
  ctx.lineTo(right + 10, 190);
  ctx.bezierCurveTo(right - 10, 140, left + 10, 140, left - 10, 190);
  ctx.closePath();
  ctx.fill();
  ctx.fillStyle = 'rgb(20 18 16 / 88%)';
  ctx.fillRect(left, 200, right - left, 100);
  ctx.fillStyle = '#9a9389';
  ctx.fillRect(left - 8, 192, 10, 108);
  ctx.fillRect(right - 2, 192, 10, 108);
  text(ctx, `tunel: ${formatNumber(world.tunel.L)} m`, (left + right) / 2, 176, {
    size: 14,
    align: 'center',
    weight: '600',
    color: '#fff',
  });
}

// The mapping from the motion world's axis to the picture, and the distance posts it shows.
import { niceTicks } from '../../../../engine/charts';
import type { MotionWorld } from '../../../../engine/clips/motion/world';
import { WIDTH } from '../canvas';

export interface MotionView {
  /** Left end of the visible stretch, metres. */
  a: number;
  b: number;
  /** Pixels per metre. */
  ppm: number;
  px(x: number): number;
  /** Positions of the distance posts within the view. */
  posts: number[];
}

export function motionView(world: MotionWorld): MotionView {
  const [a, b] = world.view();
  const w = b - a > 0 ? b - a : 100;
  const ppm = WIDTH / w;
  const step = niceTicks(0, w).pas;
  const posts: number[] = [];
  for (let k = Math.ceil(a / step); k * step <= b + 1e-9 && posts.length < 200; k++) {
    posts.push(Math.round(k * step * 1e9) / 1e9);
  }
  return { a, b, ppm, px: (x) => (x - a) * ppm, posts };
}

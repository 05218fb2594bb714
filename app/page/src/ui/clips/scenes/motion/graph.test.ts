import { describe, expect, it } from 'vitest';
import { MotionWorld } from '../../../../engine/clips/motion/world';
import { tracePoints } from './graph';
import { motionView } from './view';

describe('motion graph and view', () => {
  it('steps a velocity trace at each change of speed and keeps a position trace straight', () => {
    const history: [number, number, number][] = [
      [0, 0, 20],
      [2, 40, 20],
      [5, 100, 0],
    ];
    expect(tracePoints(history, [6, 100, 0], 'vt', 0, 10)).toEqual([
      [0, 20],
      [2, 20],
      [5, 20],
      [5, 0],
      [6, 0],
    ]);
    expect(tracePoints(history, undefined, 'xt', 1, 10)).toEqual([
      [2, 40],
      [5, 100],
    ]);
  });

  it('puts posts at the round steps inside the view, and keeps a followed body at 40 %', () => {
    const world = new MotionWorld();
    world.actiune('scara', '0 240');
    expect(motionView(world).posts).toEqual([0, 50, 100, 150, 200]);
    world.actiune('corp', 'A masina 130 0');
    world.actiune('urmareste', 'A');
    const view = motionView(world);
    expect(view.px(130)).toBeCloseTo(0.4 * 960, 9);
    expect(view.posts).toEqual([50, 100, 150, 200, 250]);
  });
});

import { describe, expect, it } from 'vitest';
import { SceneClock, easeInOut } from './clock';

describe('SceneClock', () => {
  it('advances only while running and drives its tasks to completion', async () => {
    const clock = new SceneClock();
    const steps: number[] = [];
    let done = false;
    void clock.anim(2, (p) => steps.push(p)).then(() => (done = true));
    clock.tick(1);
    expect(clock.acum).toBe(0);
    clock.porneste();
    clock.tick(1);
    clock.tick(1.5);
    clock.tick(1);
    await Promise.resolve();
    expect(steps).toEqual([0, 0.5, 1]);
    expect(done).toBe(true);
    expect(clock.active).toBe(0);
    expect(clock.acum).toBe(3.5);
  });

  it.each([
    ['zero', 0],
    ['negative', -1],
  ])('completes an animation of %s duration at once with p = 1', async (_name, duration) => {
    const clock = new SceneClock();
    const steps: number[] = [];
    await clock.anim(duration, (p) => steps.push(p));
    expect(steps).toEqual([1]);
    expect(clock.active).toBe(0);
  });

  it('reset drops the tasks without completing them and rewinds', async () => {
    const clock = new SceneClock();
    clock.porneste();
    let done = false;
    void clock.asteapta(1).then(() => (done = true));
    clock.tick(0.4);
    expect(clock.active).toBe(1);
    clock.reset();
    clock.tick(5);
    await Promise.resolve();
    expect(done).toBe(false);
    expect(clock.active).toBe(0);
    expect(clock.acum).toBe(5);
  });

  it('eases in and out symmetrically', () => {
    expect([0, 0.25, 0.5, 0.75, 1].map(easeInOut)).toEqual([0, 0.125, 0.5, 0.875, 1]);
  });
});

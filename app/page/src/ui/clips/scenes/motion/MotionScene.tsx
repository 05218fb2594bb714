// The motion scene of the lesson clips: the world of moving bodies driven by the clip's markers,
// drawn on every frame.
import { onMount } from 'solid-js';
import { MotionWorld } from '../../../../engine/clips/motion/world';
import type { SceneProps } from '../../scene';
import { HEIGHT, WIDTH, pictureContext } from '../canvas';
import { drawBodies } from './bodies';
import { drawGraph } from './graph';
import { drawAxis, drawCaption, drawCounters, drawDimensions, drawStopwatch, drawTimeFactor } from './overlays';
import { drawScenery, drawTunnel } from './scenery';
import { motionView } from './view';

export function drawMotion(ctx: CanvasRenderingContext2D, world: MotionWorld): void {
  const view = motionView(world);
  drawScenery(ctx, world, view);
  drawBodies(ctx, world, view);
  drawTunnel(ctx, world, view);
  drawAxis(ctx, world, view);
  drawDimensions(ctx, world, view);
  drawCounters(ctx, world);
  drawStopwatch(ctx, world);
  drawTimeFactor(ctx, world);
  drawCaption(ctx, world);
  drawGraph(ctx, world);
}

export function MotionScene(props: SceneProps) {
  let canvas!: HTMLCanvasElement;
  const world = new MotionWorld();
  const draw = () => {
    const ctx = pictureContext(canvas);
    if (ctx) drawMotion(ctx, world);
  };
  onMount(() => {
    draw();
    props.ready({
      tick(acum) {
        world.tick(acum);
        draw();
      },
      actiune(name, arg) {
        const problem = world.actiune(name, arg);
        if (problem) console.warn(`Scena „miscare”: ${problem}`);
        draw();
      },
      reset() {
        world.reset();
        draw();
      },
    });
  });
  return <canvas ref={canvas} width={WIDTH} height={HEIGHT} role="img" aria-label="Animația mișcării" />;
}

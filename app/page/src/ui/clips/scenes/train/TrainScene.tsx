// The train scene of the lesson on reference frames: a car leaving the platform with a passenger,
// drawn on every frame.
import { onMount } from 'solid-js';
import { TrainModel } from '../../../../engine/clips/train/model';
import type { SceneProps } from '../../scene';
import { HEIGHT, WIDTH, pictureContext } from '../canvas';
import { drawTrain } from './draw';

export function TrainScene(props: SceneProps) {
  let canvas!: HTMLCanvasElement;
  let model: TrainModel;
  const draw = () => {
    const ctx = pictureContext(canvas);
    if (ctx) drawTrain(ctx, model);
  };
  onMount(() => {
    model = new TrainModel(props.clock);
    draw();
    props.ready({
      tick(acum) {
        model.tick(acum);
        draw();
      },
      actiune(name) {
        model.actiune(name);
        model.tick(props.clock.acum);
        draw();
      },
      reset() {
        model.reset();
        draw();
      },
    });
  });
  return <canvas ref={canvas} width={WIDTH} height={HEIGHT} role="img" aria-label="Un tren pleacă din gară" />;
}

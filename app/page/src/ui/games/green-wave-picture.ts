// The green wave's picture: the road with its lights and the car, and under it the space-time
// diagram with each light's red band, its green stretches and the car's line once it drives.
import {
  diagramDuration,
  diagramTimeStep,
  greenIntervals,
  isGreen,
  type GreenWaveLevel,
} from '../../engine/games/unda-verde';
import { formatNumber } from '../../engine/number-format';
import { pictureFont, roundedRect, type Palette } from './canvas';

export const GREEN_WAVE_WIDTH = 900;
export const GREEN_WAVE_HEIGHT = 480;

const LEFT = 92;
const RIGHT = 872;
const ROAD_TOP = 70;
const ROAD_HEIGHT = 26;
const PLOT_TOP = 196;
const PLOT_BOTTOM = 430;

export interface GreenWaveScene {
  level: GreenWaveLevel;
  /** Seconds of the drive: the lights' colours and the car's place. */
  timp: number;
  /** Where the car is, in metres. */
  pozitie: number;
  /** The car's line shows once the drive has started. */
  pornit: boolean;
}

export function paintGreenWave(ctx: CanvasRenderingContext2D, c: Palette, scene: GreenWaveScene): void {
  const { level } = scene;
  const roadX = (m: number) => LEFT + ((RIGHT - LEFT) * m) / level.lungime;
  ctx.lineCap = 'butt';
  ctx.textBaseline = 'alphabetic';

  // The road, its centre line and the lights, each numbered, with its distance under the road.
  ctx.fillStyle = c.linieTare;
  ctx.fillRect(LEFT, ROAD_TOP, RIGHT - LEFT, ROAD_HEIGHT);
  ctx.strokeStyle = c.pagina;
  ctx.lineWidth = 2;
  ctx.setLineDash([12, 10]);
  ctx.beginPath();
  ctx.moveTo(LEFT, ROAD_TOP + ROAD_HEIGHT / 2);
  ctx.lineTo(RIGHT, ROAD_TOP + ROAD_HEIGHT / 2);
  ctx.stroke();
  ctx.setLineDash([]);
  ctx.fillStyle = c.estompat;
  ctx.font = pictureFont(19);
  ctx.textAlign = 'left';
  ctx.fillText('0 m', LEFT, ROAD_TOP + ROAD_HEIGHT + 24);
  for (const [i, light] of level.semafoare.entries()) {
    const x = roadX(light.pozitie);
    ctx.strokeStyle = c.text;
    ctx.lineWidth = 3;
    ctx.beginPath();
    ctx.moveTo(x, ROAD_TOP);
    ctx.lineTo(x, 46);
    ctx.stroke();
    ctx.fillStyle = c.panou;
    ctx.strokeStyle = c.text;
    ctx.lineWidth = 1.5;
    roundedRect(ctx, x - 14, 14, 28, 34, 6);
    ctx.fill();
    ctx.stroke();
    ctx.fillStyle = isGreen(light, scene.timp) ? c.verde : c.rosu;
    ctx.beginPath();
    ctx.arc(x, 31, 10, 0, 2 * Math.PI);
    ctx.fill();
    ctx.fillStyle = c.text;
    ctx.font = pictureFont(20, 700);
    ctx.textAlign = 'right';
    ctx.fillText(String(i + 1), x - 19, 38);
    ctx.fillStyle = c.estompat;
    ctx.font = pictureFont(19);
    ctx.textAlign = 'center';
    ctx.fillText(`${light.pozitie} m`, x, ROAD_TOP + ROAD_HEIGHT + 24);
  }
  paintCar(ctx, c, roadX(scene.pozitie));

  // The space-time diagram.
  const duration = diagramDuration(level);
  const step = diagramTimeStep(duration);
  const plotX = (t: number) => LEFT + ((RIGHT - LEFT) * t) / duration;
  const plotY = (m: number) => PLOT_BOTTOM - ((PLOT_BOTTOM - PLOT_TOP) * m) / level.lungime;
  ctx.fillStyle = c.text;
  ctx.font = pictureFont(20, 600);
  ctx.textAlign = 'left';
  ctx.fillText('Diagrama spațiu-timp: benzile verzi arată când e verde la fiecare semafor', 14, 160);

  ctx.strokeStyle = c.grila;
  ctx.lineWidth = 1;
  ctx.font = pictureFont(18);
  ctx.fillStyle = c.estompat;
  ctx.textAlign = 'center';
  for (let t = 0; t <= duration + 1e-9; t += step) {
    const x = Math.round(plotX(t)) + 0.5;
    ctx.beginPath();
    ctx.moveTo(x, PLOT_TOP);
    ctx.lineTo(x, PLOT_BOTTOM);
    ctx.stroke();
    ctx.fillText(String(t), x, PLOT_BOTTOM + 22);
  }
  ctx.textAlign = 'right';
  ctx.fillText('t (s)', RIGHT, PLOT_BOTTOM + 44);
  ctx.textAlign = 'left';
  ctx.fillText('x (m)', 14, PLOT_TOP - 10);

  for (const light of level.semafoare) {
    const y = plotY(light.pozitie);
    ctx.fillStyle = c.rosu;
    ctx.fillRect(LEFT, y - 4, RIGHT - LEFT, 8);
    ctx.fillStyle = c.verde;
    for (const [from, to] of greenIntervals(light, duration))
      ctx.fillRect(plotX(from), y - 5, plotX(to) - plotX(from), 10);
    ctx.fillStyle = c.estompat;
    ctx.textAlign = 'right';
    ctx.font = pictureFont(17);
    ctx.fillText(`${light.pozitie}`, LEFT - 8, y + 5);
  }

  // Axes over the bands.
  ctx.strokeStyle = c.text;
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(LEFT, PLOT_TOP - 4);
  ctx.lineTo(LEFT, PLOT_BOTTOM);
  ctx.lineTo(RIGHT + 6, PLOT_BOTTOM);
  ctx.stroke();
  ctx.fillStyle = c.estompat;
  ctx.textAlign = 'right';
  ctx.font = pictureFont(17);
  ctx.fillText('0', LEFT - 8, PLOT_BOTTOM + 5);

  if (scene.pornit) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(LEFT, PLOT_TOP - 6, RIGHT - LEFT + 6, PLOT_BOTTOM - PLOT_TOP + 6);
    ctx.clip();
    ctx.strokeStyle = c.capitol;
    ctx.lineWidth = 3.5;
    ctx.lineCap = 'round';
    ctx.beginPath();
    ctx.moveTo(plotX(0), plotY(0));
    ctx.lineTo(plotX(scene.timp), plotY(scene.pozitie));
    ctx.stroke();
    ctx.fillStyle = c.capitol;
    ctx.beginPath();
    ctx.arc(plotX(scene.timp), plotY(scene.pozitie), 5, 0, 2 * Math.PI);
    ctx.fill();
    ctx.restore();
  }
}

/** The car seen from above, its front at `front`. */
function paintCar(ctx: CanvasRenderingContext2D, c: Palette, front: number): void {
  const length = 34;
  const top = ROAD_TOP + 4;
  ctx.fillStyle = c.capitol;
  roundedRect(ctx, front - length, top, length, ROAD_HEIGHT - 8, 5);
  ctx.fill();
  ctx.fillStyle = c.pagina;
  ctx.fillRect(front - 12, top + 3, 5, ROAD_HEIGHT - 14);
}

/** The speed under the picture: "{v} km/h" and the same in m/s with one decimal. */
export function speedTexts(kmh: number): { kmh: string; ms: string } {
  return { kmh: `${formatNumber(kmh, 1)} km/h`, ms: `(${formatNumber(kmh / 3.6, 1)} m/s)` };
}

// The photogate lab's picture: the track with its centimetre scale, the two gates, the cart and
// the timer's display.
import { TRACK_LENGTH, gatePositions, timeText } from '../../engine/games/laborator-porti';
import { pictureFont, roundedRect, type Palette } from './canvas';

export const PHOTOGATE_WIDTH = 900;
export const PHOTOGATE_HEIGHT = 190;

const LEFT = 40;
const RIGHT = 840;
const TRACK_Y = 120;

export interface PhotogateScene {
  distantaCm: number;
  /** The cart's front, in metres from the start of the track. */
  pozitie: number;
  /** The display's time since gate 1, in seconds. */
  afisaj: number;
}

export function paintPhotogates(ctx: CanvasRenderingContext2D, c: Palette, scene: PhotogateScene): void {
  const trackX = (m: number) => LEFT + ((RIGHT - LEFT) * m) / TRACK_LENGTH;
  ctx.textBaseline = 'alphabetic';

  // The track and its scale: a tick every 10 cm, longer every 50 cm, labelled in centimetres.
  ctx.fillStyle = c.linieTare;
  ctx.fillRect(LEFT, TRACK_Y, RIGHT - LEFT, 8);
  ctx.strokeStyle = c.estompat;
  ctx.fillStyle = c.estompat;
  ctx.lineWidth = 1.5;
  ctx.font = pictureFont(18);
  ctx.textAlign = 'center';
  for (let cm = 0; cm <= TRACK_LENGTH * 100 + 1e-9; cm += 10) {
    const x = Math.round(trackX(cm / 100)) + 0.5;
    const long = cm % 50 === 0;
    ctx.beginPath();
    ctx.moveTo(x, TRACK_Y + 8);
    ctx.lineTo(x, TRACK_Y + (long ? 26 : 18));
    ctx.stroke();
    ctx.fillText(String(cm), x, TRACK_Y + 48);
  }
  ctx.textAlign = 'left';
  ctx.fillText('cm', RIGHT + 24, TRACK_Y + 48);

  // The gates: a frame over the track with its light beam, labelled above.
  for (const [i, position] of gatePositions(scene.distantaCm).entries()) {
    const x = trackX(position);
    ctx.strokeStyle = c.text;
    ctx.lineWidth = 3;
    ctx.beginPath();
    ctx.moveTo(x - 16, TRACK_Y);
    ctx.lineTo(x - 16, 62);
    ctx.lineTo(x + 16, 62);
    ctx.lineTo(x + 16, TRACK_Y);
    ctx.stroke();
    ctx.strokeStyle = c.rosu;
    ctx.lineWidth = 1.5;
    ctx.setLineDash([4, 4]);
    ctx.beginPath();
    ctx.moveTo(x, 66);
    ctx.lineTo(x, TRACK_Y - 2);
    ctx.stroke();
    ctx.setLineDash([]);
    ctx.fillStyle = c.text;
    ctx.font = pictureFont(19, 600);
    ctx.textAlign = 'center';
    ctx.fillText(`poarta ${i + 1}`, x, 56);
  }

  // The cart, its front at the position.
  const front = trackX(scene.pozitie);
  const length = 56;
  ctx.fillStyle = c.capitol;
  roundedRect(ctx, front - length, TRACK_Y - 30, length, 22, 4);
  ctx.fill();
  ctx.fillStyle = c.text;
  for (const wheel of [front - length + 12, front - 12]) {
    ctx.beginPath();
    ctx.arc(wheel, TRACK_Y - 5, 6, 0, 2 * Math.PI);
    ctx.fill();
  }

  // The timer's display.
  const text = `${timeText(scene.afisaj)} s`;
  ctx.fillStyle = c.pagina;
  ctx.strokeStyle = c.linieTare;
  ctx.lineWidth = 2;
  roundedRect(ctx, RIGHT - 170, 2, 170, 36, 6);
  ctx.fill();
  ctx.stroke();
  ctx.fillStyle = c.verde;
  ctx.font = `700 26px 'DejaVu Sans Mono', 'Liberation Mono', Consolas, monospace`;
  ctx.textAlign = 'center';
  ctx.fillText(text, RIGHT - 85, 29);
}

// The train scene's model: a car that leaves the platform with a passenger inside, the camera on
// the platform or riding with the car, and the elements the narration switches on one by one.
import { easeInOut, type SceneClock } from '../clock';

/** Metres from the car's reference point to the seated passenger. */
export const PASSENGER_OFFSET = 10.1;
/** Distance from the passenger to the door, shown as constant. */
export const DOOR_DISTANCE = 8.5;
export const START_POSITION = 3;
/** Poles of the catenary: every 12 m from 6 m. */
export const POLE_STEP = 12;
export const POLE_FIRST = 6;
const POLE_REACH = 11;
const FADE_IN = 0.8;
const CAMERA_MOVE = 1.8;
const CAMERA_IN_CAR = 6;
export const PULSE_LENGTH = 1.6;
const POLES_SHOWN = 4;

interface Motion {
  start: number;
  p0: number;
  a: number;
  vmax: number;
}

export class TrainModel {
  /** Car position, metres. */
  p = START_POSITION;
  /** Camera offset, metres. */
  c = 0;
  camera: 'peron' | 'tren' = 'peron';
  reference = START_POSITION;
  /** Blend of the camera move into the car, 0 to 1. */
  k = 0;
  /** Car opacity while it fades in. */
  fade = 0;
  /** Scene time of the last tick. */
  time = 0;
  motion: Motion | undefined = undefined;
  tren = false;
  pasager = false;
  reperPeron = false;
  stalpiUntil = -Infinity;
  pulseStart: number | undefined = undefined;
  distanta = false;
  concluzie = false;
  axa = false;
  pozitieX = false;
  ceasStart: number | undefined = undefined;
  sistem = false;
  private cameraFrom = 0;

  constructor(private readonly clock: SceneClock) {}

  reset(): void {
    Object.assign(this, {
      p: START_POSITION,
      c: 0,
      camera: 'peron',
      reference: START_POSITION,
      k: 0,
      fade: 0,
      time: 0,
      motion: undefined,
      tren: false,
      pasager: false,
      reperPeron: false,
      stalpiUntil: -Infinity,
      pulseStart: undefined,
      distanta: false,
      concluzie: false,
      axa: false,
      pozitieX: false,
      ceasStart: undefined,
      sistem: false,
      cameraFrom: 0,
    });
  }

  /** Car position at scene time d: uniform acceleration up to vmax, then uniform motion. */
  positionAt(d: number): number {
    const m = this.motion;
    if (!m) return this.p;
    const tau = Math.max(0, d - m.start);
    const rise = m.vmax / m.a;
    if (tau < rise) return m.p0 + 0.5 * m.a * tau * tau;
    return m.p0 + 0.5 * m.vmax * rise + m.vmax * (tau - rise);
  }

  speedAt(d: number): number {
    const m = this.motion;
    if (!m) return 0;
    return Math.min(m.vmax, m.a * Math.max(0, d - m.start));
  }

  get passengerX(): number {
    return this.p + PASSENGER_OFFSET;
  }

  /** Poles within reach of the passenger while they are highlighted. */
  highlightedPoles(): number[] {
    if (this.time >= this.stalpiUntil) return [];
    const poles: number[] = [];
    for (let x = POLE_FIRST; x <= this.passengerX + POLE_REACH; x += POLE_STEP) {
      if (Math.abs(x - this.passengerX) <= POLE_REACH) poles.push(x);
    }
    return poles;
  }

  /** "vagonul" once the camera rides in the car, else "peronul". */
  get referenceBody(): string {
    return this.camera === 'tren' && this.k > 0.5 ? 'vagonul' : 'peronul';
  }

  get referenceBoxShown(): boolean {
    return this.reperPeron || this.camera === 'tren';
  }

  tick(d: number): void {
    this.time = d;
    this.p = this.positionAt(d);
    if (this.camera !== 'tren') return;
    const target = this.p - this.reference;
    this.c = this.k >= 1 ? target : this.cameraFrom + (target - this.cameraFrom) * easeInOut(this.k);
  }

  private start(p0: number, vmax: number): void {
    this.motion = { start: this.clock.acum, p0, a: 0.25, vmax };
  }

  actiune(name: string): void {
    const now = this.clock.acum;
    switch (name) {
      case 'tren':
        this.tren = true;
        void this.clock.anim(FADE_IN, (p) => (this.fade = p));
        break;
      case 'pasager':
        this.pasager = true;
        break;
      case 'reper-peron':
        this.reperPeron = true;
        break;
      case 'pleaca':
        this.start(this.positionAt(now), 0.9);
        break;
      case 'stalpi':
        this.stalpiUntil = now + POLES_SHOWN;
        break;
      case 'evidentiaza-pasager':
        this.pulseStart = now;
        break;
      case 'camera-in-tren':
        this.reperPeron = this.sistem = this.pozitieX = false;
        this.ceasStart = undefined;
        this.camera = 'tren';
        this.reference = CAMERA_IN_CAR;
        this.cameraFrom = this.c;
        void this.clock.anim(CAMERA_MOVE, (p) => {
          this.k = p;
          this.tick(this.clock.acum);
        });
        break;
      case 'distanta-usa':
        this.distanta = true;
        break;
      case 'concluzie':
        this.concluzie = true;
        break;
      case 'camera-pe-peron':
        this.distanta = this.concluzie = false;
        this.reperPeron = true;
        this.camera = 'peron';
        this.c = 0;
        this.k = 0;
        this.start(1, 0.5);
        this.p = 1;
        break;
      case 'axa':
        this.axa = true;
        break;
      case 'pozitie-x':
        this.pozitieX = true;
        break;
      case 'ceas':
        this.ceasStart = now;
        break;
      case 'sistem':
        this.sistem = true;
        break;
      case 'final':
        this.sistem = this.pozitieX = false;
        this.ceasStart = undefined;
        break;
    }
  }
}

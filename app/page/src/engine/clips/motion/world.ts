// The motion scene's world: bodies moving uniformly along one axis, driven by the clip's commands.
// Arrivals at targets and turns of a shuttling body are computed at their exact instants, so the
// picture does not depend on the frame rate.

export const BODY_TYPES = ['masina', 'bicicleta', 'pieton', 'tren', 'barca', 'colac', 'camion', 'musca'] as const;
export type BodyType = (typeof BODY_TYPES)[number];

/** Default lengths in metres. */
export const BODY_LENGTHS: Record<BodyType, number> = {
  masina: 4.5,
  bicicleta: 1.8,
  pieton: 0.6,
  tren: 120,
  barca: 8,
  colac: 1,
  camion: 12,
  musca: 0.1,
};

export const BODY_COLOURS = ['#c8372d', '#1d5fa6', '#0f8f63', '#b86e00'];

/** A shuttling body turns at the other two until they are closer than this, in metres. */
const SHUTTLE_STOP_GAP = 0.5;
/** History keeps a sample at most this often, in world seconds. */
const HISTORY_STEP = 0.05;
/** Turns computed within one step at most; a shuttle between bodies about to meet turns ever faster. */
const MAX_TURNS_PER_STEP = 10_000;

export type Sample = [t: number, x: number, v: number];

export interface MotionBody {
  id: string;
  tip: BodyType;
  culoare: string;
  lungime: number;
  x0: number;
  v: number;
  t0: number;
  d0: number;
  xStart: number;
  vizibil: boolean;
  istoric: Sample[];
  tinta?: number;
  /** Further [speed, target] pairs; a pair without a target ends the trip at that speed. */
  urmatoare: [number, number | undefined][];
  intre?: [string, string];
}

export type Background = 'drum' | 'rau' | 'cale-ferata';
export type Quantity = 'd' | 'dx' | 'v' | 'x';

export interface Graph {
  tip: 'xt' | 'vt';
  t0: number;
  tmax: number;
  ymin: number;
  ymax: number;
  corpuri: string[];
  arie?: string;
}

export function position(body: MotionBody, t: number): number {
  return body.x0 + body.v * (t - body.t0);
}

export function distance(body: MotionBody, t: number): number {
  return body.d0 + Math.abs(body.v) * (t - body.t0);
}

/** The body's value of a counted quantity at time t. */
export function quantity(body: MotionBody, q: Quantity, t: number): number {
  switch (q) {
    case 'd':
      return distance(body, t);
    case 'dx':
      return position(body, t) - body.xStart;
    case 'v':
      return body.v;
    case 'x':
      return position(body, t);
  }
}

/** Changes a body's motion at time t: position x, speed v, counting the distance run so far. */
function changeMotion(body: MotionBody, t: number, x: number, v: number): void {
  body.d0 = distance(body, t);
  body.x0 = x;
  body.t0 = t;
  body.v = v;
  body.istoric.push([t, x, v]);
}

/**
 * Takes the next target of a trip. A target behind the body in its direction of motion is
 * ignored: the body keeps its speed and the rest of the trip is dropped.
 */
function aimAt(body: MotionBody, target: number | undefined, rest: [number, number | undefined][]): void {
  const behind = target !== undefined && (target - body.x0) * body.v < 0;
  body.tinta = behind ? undefined : target;
  body.urmatoare = behind || target === undefined ? [] : rest;
}

/** A number from a command argument: decimal comma or point; missing or unreadable gives undefined. */
function readNumber(text: string | undefined): number | undefined {
  if (text === undefined || text.trim() === '') return undefined;
  const value = Number(text.trim().replace(',', '.'));
  return Number.isFinite(value) ? value : undefined;
}

const num = (text: string | undefined, fallback = 0) => readNumber(text) ?? fallback;

const isBodyType = (text: string): text is BodyType => (BODY_TYPES as readonly string[]).includes(text);

export class MotionWorld {
  t = 0;
  factor = 1;
  corpuri = new Map<string, MotionBody>();
  fereastra: [number, number] = [0, 100];
  urmareste: string | undefined = undefined;
  fundal: Background = 'drum';
  vitezaRau = 0;
  tunel: { x: number; L: number } | undefined = undefined;
  contoare: { corp: string; marime: Quantity }[] = [];
  ceas: { start: number; oprit: number | undefined } | undefined = undefined;
  grafic: Graph | undefined = undefined;
  cote: [string, string][] = [];
  eticheta = '';
  axa = false;
  private lastScene: number | undefined = undefined;

  /** Back to the default world; the next tick starts counting again. */
  reset(): void {
    this.clear();
    this.t = 0;
    this.lastScene = undefined;
  }

  private clear(): void {
    this.factor = 1;
    this.corpuri = new Map();
    this.fereastra = [0, 100];
    this.urmareste = undefined;
    this.fundal = 'drum';
    this.vitezaRau = 0;
    this.tunel = undefined;
    this.contoare = [];
    this.ceas = undefined;
    this.grafic = undefined;
    this.cote = [];
    this.eticheta = '';
    this.axa = false;
  }

  /** Follows the scene time: the world advances by the scene time passed, scaled by `factor`. */
  tick(sceneTime: number): void {
    if (this.lastScene !== undefined && sceneTime > this.lastScene) {
      this.advance((sceneTime - this.lastScene) * this.factor);
    }
    if (this.lastScene === undefined || sceneTime > this.lastScene) this.lastScene = sceneTime;
  }

  advance(dt: number): void {
    const before = this.t;
    this.t += dt;
    for (const body of this.corpuri.values()) {
      this.reachTargets(body);
      this.shuttle(body, before);
      const last = body.istoric[body.istoric.length - 1];
      if (!last || this.t - last[0] >= HISTORY_STEP) body.istoric.push([this.t, position(body, this.t), body.v]);
    }
  }

  private reachTargets(body: MotionBody): void {
    while (body.tinta !== undefined && body.v !== 0) {
      const arrival = body.t0 + (body.tinta - body.x0) / body.v;
      if (arrival > this.t) return;
      const [next, ...rest] = body.urmatoare;
      changeMotion(body, arrival, body.tinta, next?.[0] ?? 0);
      aimAt(body, next?.[1], rest);
    }
  }

  /** Turns a shuttling body at the instants it meets either end, from the previous time on. */
  private shuttle(body: MotionBody, before: number): void {
    if (!body.intre) return;
    const a = this.corpuri.get(body.intre[0]);
    const b = this.corpuri.get(body.intre[1]);
    if (!a || !b) return;
    let now = Math.max(before, body.t0);
    let turnedAt: number | undefined;
    for (let turns = 0; turns < MAX_TURNS_PER_STEP && body.v !== 0; turns++) {
      if (Math.abs(position(b, now) - position(a, now)) < SHUTTLE_STOP_GAP) {
        changeMotion(body, now, position(a, now), 0);
        return;
      }
      const end = body.v > 0 ? b : a;
      const gap = position(end, now) - position(body, now);
      const closing = body.v - end.v;
      let meet: number;
      if (gap * body.v <= 0) meet = now;
      else if (closing * body.v > 0) meet = now + gap / closing;
      else meet = Infinity;
      // The ends may come closer than the stop gap before the body reaches one of them.
      const spread = position(b, now) - position(a, now);
      const narrowing = b.v - a.v;
      const stop =
        narrowing !== 0 && Math.sign(narrowing) !== Math.sign(spread)
          ? now + (Math.sign(spread) * SHUTTLE_STOP_GAP - spread) / narrowing
          : Infinity;
      if (stop <= this.t && stop <= meet) {
        changeMotion(body, Math.max(stop, now), position(a, Math.max(stop, now)), 0);
        return;
      }
      // Ends given in the wrong order would turn the body back and forth on the spot.
      if (meet > this.t || meet === turnedAt) return;
      changeMotion(body, meet, position(end, meet), -body.v);
      now = meet;
      turnedAt = meet;
    }
  }

  /** The visible stretch [a, b] of the axis; a followed body stays at 40 % of the width. */
  view(): [number, number] {
    const [a, b] = this.fereastra;
    const w = b - a;
    const followed = this.urmareste === undefined ? undefined : this.corpuri.get(this.urmareste);
    if (!followed) return [a, b];
    const left = position(followed, this.t) - 0.4 * w;
    return [left, left + w];
  }

  /** Carries out one command; returns what went wrong, leaving the world unchanged, or undefined. */
  actiune(name: string, argument: string): string | undefined {
    const args = argument.trim() === '' ? [] : argument.trim().split(/\s+/);
    const body = (id: string | undefined) => (id === undefined ? undefined : this.corpuri.get(id));
    const missing = (command: string) => `„${command}”: corpul „${args[0] ?? ''}” nu există.`;
    switch (name) {
      case 'corp': {
        const [id, tip] = args;
        if (!id || !tip || !isBodyType(tip)) {
          return `„corp” are nevoie de: ID tip x0 v (tip: ${BODY_TYPES.join(', ')}).`;
        }
        const x0 = num(args[2]);
        const v = num(args[3]);
        const others = [...this.corpuri.keys()].filter((other) => other !== id).length;
        this.corpuri.set(id, {
          id,
          tip,
          culoare: BODY_COLOURS[others % BODY_COLOURS.length],
          lungime: num(args[4], BODY_LENGTHS[tip]),
          x0,
          v,
          t0: this.t,
          d0: 0,
          xStart: x0,
          vizibil: true,
          istoric: [[this.t, x0, v]],
          urmatoare: [],
        });
        return undefined;
      }
      case 'viteza': {
        const target = body(args[0]);
        if (!target) return missing(name);
        changeMotion(target, this.t, position(target, this.t), num(args[1]));
        target.intre = undefined;
        const pairs: [number, number | undefined][] = [];
        for (let i = 3; i < args.length; i += 2) pairs.push([num(args[i]), readNumber(args[i + 1])]);
        aimAt(target, readNumber(args[2]), pairs);
        return undefined;
      }
      case 'intre': {
        const [m, a, b] = args.map((id) => body(id));
        if (!m || !a || !b) return '„intre” are nevoie de trei corpuri: M A B v.';
        changeMotion(m, this.t, position(m, this.t), num(args[3]));
        aimAt(m, undefined, []);
        m.intre = [a.id, b.id];
        return undefined;
      }
      case 'muta': {
        const target = body(args[0]);
        if (!target) return missing(name);
        const x = num(args[1]);
        target.x0 = x;
        target.t0 = this.t;
        target.d0 = 0;
        target.xStart = x;
        target.istoric = [[this.t, x, target.v]];
        aimAt(target, undefined, []);
        return undefined;
      }
      case 'ascunde':
      case 'arata': {
        const target = body(args[0]);
        if (!target) return missing(name);
        target.vizibil = name === 'arata';
        return undefined;
      }
      case 'sterge-tot':
        this.clear();
        return undefined;
      case 'scara':
        this.fereastra = [num(args[0]), num(args[1], 100)];
        return undefined;
      case 'urmareste':
        this.urmareste = args[0];
        return undefined;
      case 'fix':
        this.urmareste = undefined;
        return undefined;
      case 'fundal':
        this.fundal = args[0] === 'rau' || args[0] === 'cale-ferata' ? args[0] : 'drum';
        this.vitezaRau = num(args[1]);
        return undefined;
      case 'tunel':
        this.tunel = args.length === 0 ? undefined : { x: num(args[0]), L: num(args[1], 100) };
        return undefined;
      case 'contor': {
        const marime = args[1];
        if (!body(args[0]) || (marime !== 'd' && marime !== 'dx' && marime !== 'v' && marime !== 'x')) {
          return '„contor” are nevoie de: ID d|dx|v|x.';
        }
        this.contoare.push({ corp: args[0], marime });
        return undefined;
      }
      case 'fara-contoare':
        this.contoare = [];
        return undefined;
      case 'ceas':
        this.ceas = { start: this.t, oprit: undefined };
        return undefined;
      case 'ceas-stop':
        if (this.ceas && this.ceas.oprit === undefined) this.ceas.oprit = this.t;
        return undefined;
      case 'fara-ceas':
        this.ceas = undefined;
        return undefined;
      case 'grafic':
        this.grafic = {
          tip: args[0] === 'vt' ? 'vt' : 'xt',
          t0: this.t,
          tmax: num(args[1], 20),
          ymax: num(args[2], 100),
          ymin: num(args[3], 0),
          corpuri: [],
        };
        return undefined;
      case 'traseaza': {
        if (!this.grafic) return '„traseaza” cere întâi „grafic”.';
        const target = body(args[0]);
        if (!target) return missing(name);
        if (!this.grafic.corpuri.includes(target.id)) this.grafic.corpuri.push(target.id);
        return undefined;
      }
      case 'arie':
        if (this.grafic) this.grafic.arie = args[0];
        return undefined;
      case 'fara-grafic':
        this.grafic = undefined;
        return undefined;
      case 'cota': {
        const [a, b] = args.map((id) => body(id));
        if (!a || !b) return '„cota” are nevoie de două corpuri: A B.';
        this.cote.push([a.id, b.id]);
        return undefined;
      }
      case 'fara-cote':
        this.cote = [];
        return undefined;
      case 'eticheta':
        this.eticheta = argument.trim();
        return undefined;
      case 'fara-eticheta':
        this.eticheta = '';
        return undefined;
      case 'accelerat':
        this.factor = Math.max(0.1, num(args[0], 1));
        return undefined;
      case 'axa':
      case 'fara-axa':
        this.axa = name === 'axa';
        return undefined;
      case 'pauza':
        return undefined;
      default:
        return `acțiune necunoscută „${name}”.`;
    }
  }
}

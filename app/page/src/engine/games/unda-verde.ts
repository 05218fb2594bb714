// The green wave: a road with traffic lights generated from a seed, the drive at one constant
// speed, its score and the speeds that catch every green light.
import { formatNumber } from '../number-format';
import { RandomSource } from '../random';

export interface TrafficLight {
  /** Distance from the start, in metres. */
  readonly pozitie: number;
  /** Length of one red-and-green cycle, in seconds. */
  readonly ciclu: number;
  /** Green time within each cycle, in seconds. */
  readonly verde: number;
  /** When a green phase begins, in seconds, modulo the cycle. */
  readonly decalaj: number;
}

export interface GreenWaveLevel {
  readonly nivel: number;
  readonly samanta: number;
  /** The speed the level was built around, in km/h. */
  readonly vitezaSolutie: number;
  readonly semafoare: readonly TrafficLight[];
  /** The road goes on this far past the last light. */
  readonly lungime: number;
}

export const SPEED_MIN = 20;
export const SPEED_MAX = 70;
export const SPEED_STEP = 0.5;
/** The road continues this far beyond the last light, in metres. */
export const ROAD_AFTER_LAST = 120;
/** A car stopped by a red light waits this far before it, in metres. */
export const STOP_BEFORE_LIGHT = 6;
/** The drive is shown this many times faster than real time. */
export const DRIVE_SPEEDUP = 8;
/** Seeds of new levels: the clock's milliseconds modulo this. */
export const SEED_MODULUS = 100000;

/** The non-negative remainder of a ÷ b. */
function modulo(a: number, b: number): number {
  return ((a % b) + b) % b;
}

export function levelSeed(now: number): number {
  return modulo(Math.floor(now), SEED_MODULUS);
}

/** Level n of seed s: the lights are laid out so the solution speed meets each mid-green. */
export function generateLevel(nivel: number, samanta: number): GreenWaveLevel {
  const draw = RandomSource(samanta * 7919 + nivel);
  const r = (a: number, b: number) => a + draw() * (b - a);
  const vitezaSolutie = 25 + 5 * Math.floor(draw() * 7);
  const count = Math.min(2 + nivel, 7);
  const share = Math.max(0.3, 0.55 - 0.035 * nivel);
  const semafoare: TrafficLight[] = [];
  let pozitie = 0;
  for (let i = 0; i < count; i++) {
    pozitie += 50 * Math.round(r(150, 450) / 50);
    const ciclu = 5 * Math.round(r(50, 90) / 5);
    const verde = Math.round(ciclu * share);
    const sosire = pozitie / (vitezaSolutie / 3.6);
    const decalaj = Math.round(modulo(sosire - verde * r(0.25, 0.75), ciclu));
    semafoare.push({ pozitie, ciclu, verde, decalaj });
  }
  return { nivel, samanta, vitezaSolutie, semafoare, lungime: pozitie + ROAD_AFTER_LAST };
}

/** How far into its cycle the light is at time t, counted from the start of a green phase. */
function phase(light: TrafficLight, t: number): number {
  return modulo(t - light.decalaj, light.ciclu);
}

export function isGreen(light: TrafficLight, t: number): boolean {
  return phase(light, t) < light.verde;
}

/** For a green passage: the smaller of the time since the green began and the time left of it. */
export function greenMargin(light: TrafficLight, t: number): number {
  const p = phase(light, t);
  return Math.min(p, light.verde - p);
}

/** Seconds to reach `metres` at `kmh`. */
export function arrivalTime(metres: number, kmh: number): number {
  return metres / (kmh / 3.6);
}

export type DriveOutcome =
  | { readonly trecut: true; readonly scor: number }
  /** `semafor` counts from 1; `timp` is the arrival at that red light, in seconds. */
  | { readonly trecut: false; readonly semafor: number; readonly timp: number; readonly scor: 0 };

/** The drive at a constant speed: stopped by the first red light, or scored by its margins. */
export function drive(level: GreenWaveLevel, kmh: number): DriveOutcome {
  let share = 0;
  for (const [i, light] of level.semafoare.entries()) {
    const t = arrivalTime(light.pozitie, kmh);
    if (!isGreen(light, t)) return { trecut: false, semafor: i + 1, timp: t, scor: 0 };
    share += greenMargin(light, t) / (light.verde / 2);
  }
  const mean = share / level.semafoare.length;
  return { trecut: true, scor: Math.round(40 + 60 * Math.min(1, mean)) };
}

/** Every passing speed on the slider's grid, with the solution speed, in increasing order. */
export function passingSpeeds(level: GreenWaveLevel): number[] {
  const speeds = new Set<number>([level.vitezaSolutie]);
  for (let v = SPEED_MIN; v <= SPEED_MAX; v += SPEED_STEP) if (drive(level, v).trecut) speeds.add(v);
  return [...speeds].sort((a, b) => a - b);
}

/** Neighbouring speeds of the grid, half a km/h apart, join into one range. */
const JOIN_GAP = SPEED_STEP + 1e-9;

/** The passing speeds as ranges: "30–32,5; 47,5; 55" (km/h, one decimal). */
export function passingRanges(level: GreenWaveLevel): string {
  const ranges: [number, number][] = [];
  for (const v of passingSpeeds(level)) {
    const last = ranges[ranges.length - 1];
    if (last && v - last[1] <= JOIN_GAP) last[1] = v;
    else ranges.push([v, v]);
  }
  return ranges
    .map(([low, high]) => (low === high ? formatNumber(low, 1) : `${formatNumber(low, 1)}–${formatNumber(high, 1)}`))
    .join('; ');
}

/** Where the drive ends: past the end of the road, or just before the red light that stops it. */
export function driveEnd(level: GreenWaveLevel, outcome: DriveOutcome): number {
  if (outcome.trecut) return level.lungime;
  return level.semafoare[outcome.semafor - 1].pozitie - STOP_BEFORE_LIGHT;
}

/** The time axis of the space-time diagram: long enough for the slowest speed the lesson suggests. */
export function diagramDuration(level: GreenWaveLevel): number {
  return arrivalTime(level.lungime, 25);
}

/** Grid spacing of the diagram's time axis, in seconds. */
export function diagramTimeStep(duration: number): number {
  return duration > 200 ? 40 : 20;
}

/** The green intervals of a light between 0 and `until` seconds, clipped to that window. */
export function greenIntervals(light: TrafficLight, until: number): [number, number][] {
  const intervals: [number, number][] = [];
  let start = light.decalaj - light.ciclu * Math.ceil(light.decalaj / light.ciclu);
  for (; start < until; start += light.ciclu) {
    const end = start + light.verde;
    if (end > 0) intervals.push([Math.max(0, start), Math.min(until, end)]);
  }
  return intervals;
}

export interface DriveMessage {
  /** The first sentence, then the explanation after it. */
  readonly text: string;
  /** On a red light: the speeds that would have passed. */
  readonly viteze?: string;
}

export function driveMessage(level: GreenWaveLevel, outcome: DriveOutcome): DriveMessage {
  if (outcome.trecut)
    return {
      text:
        `Ai prins unda verde: ${outcome.scor} puncte.` +
        ' Cu cât treci mai aproape de mijlocul verdelui, cu atât scorul e mai mare.',
    };
  return {
    text: `Oprit la semaforul ${outcome.semafor}. Ai ajuns acolo după ${formatNumber(outcome.timp, 1)} s, pe roșu.`,
    viteze: `Viteze care treceau: ${passingRanges(level)} km/h.`,
  };
}

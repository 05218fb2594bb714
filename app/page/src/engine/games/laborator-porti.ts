// The photogate lab: a cart launched along a track and timed between two gates, with the scatter
// of a real measurement, and the check of the speed the pupil works out from the times.
import { readNumber } from '../checking';
import { formatNumber } from '../number-format';
import { measureStats } from './measure-stats';

export const LAUNCH_FORCES = [
  { id: 'mica', nume: 'mică', viteza: 0.45 },
  { id: 'medie', nume: 'medie', viteza: 0.8 },
  { id: 'mare', nume: 'mare', viteza: 1.25 },
] as const;
export type LaunchForce = (typeof LAUNCH_FORCES)[number]['id'];

export const TRACK_LENGTH = 1.2;
export const FIRST_GATE = 0.2;
export const DISTANCE_MIN_CM = 20;
export const DISTANCE_MAX_CM = 90;
export const DISTANCE_STEP_CM = 5;
export const DISTANCE_DEFAULT_CM = 60;
export const MAX_MEASUREMENTS = 8;
export const MIN_MEASUREMENTS = 3;
/** The pupil's speed counts as right within this share of the measured one. */
const ANSWER_TOLERANCE = 0.02;
/** Scatter of a launch's speed (±1,5 %) and of where the gates cut the beam (±2 mm). */
const SPEED_SCATTER = 0.015;
const POSITION_SCATTER = 0.002;

/** The hidden factor that scales every launch force, drawn once per lab in [0,9; 1,1]. */
export function hiddenFactor(draw: () => number): number {
  return 0.9 + 0.2 * draw();
}

export function trueSpeed(force: LaunchForce, factor: number): number {
  return LAUNCH_FORCES.find((f) => f.id === force)!.viteza * factor;
}

/** One launch's time between the gates, in seconds with 3 decimals: the speed scatter first. */
export function measuredTime(distanceM: number, speed: number, draw: () => number): number {
  const actualSpeed = speed * (1 + SPEED_SCATTER * (2 * draw() - 1));
  const actualDistance = distanceM + POSITION_SCATTER * (2 * draw() - 1);
  return Math.round((actualDistance / actualSpeed) * 1000) / 1000;
}

export interface LabState {
  readonly distantaCm: number;
  readonly forta: LaunchForce;
  readonly masuratori: readonly number[];
}

export function initialLab(): LabState {
  return { distantaCm: DISTANCE_DEFAULT_CM, forta: 'medie', masuratori: [] };
}

export function canLaunch(state: LabState): boolean {
  return state.masuratori.length < MAX_MEASUREMENTS;
}

/** A finished launch's time joins the table, unless the table is full. */
export function addMeasurement(state: LabState, time: number): LabState {
  return canLaunch(state) ? { ...state, masuratori: [...state.masuratori, time] } : state;
}

/** A new distance or force makes the earlier times useless: the table empties. */
export function setDistance(state: LabState, distantaCm: number): LabState {
  return distantaCm === state.distantaCm ? state : { ...state, distantaCm, masuratori: [] };
}

export function setForce(state: LabState, forta: LaunchForce): LabState {
  return forta === state.forta ? state : { ...state, forta, masuratori: [] };
}

export function clearMeasurements(state: LabState): LabState {
  return { ...state, masuratori: [] };
}

export function labInstruction(state: LabState): string {
  return state.masuratori.length < MIN_MEASUREMENTS
    ? 'Fă cel puțin 3 lansări cu aceeași distanță și aceeași forță. Observă că timpii nu ies identici.'
    : 'Calculează timpul mediu, apoi viteza: v = d / t mediu. Distanța trebuie pusă în metri.';
}

export interface LabVerdict {
  readonly corect: boolean;
  readonly text: string;
}

/** The pupil's speed against the one the table gives (distance in metres ÷ mean time). */
export function checkLabSpeed(answer: string, state: LabState, factor: number): LabVerdict {
  const value = readNumber(answer);
  if (value === undefined) return { corect: false, text: 'Scrie viteza ca număr, în m/s.' };
  const stats = measureStats(state.masuratori, state.distantaCm / 100);
  if (Math.abs(value - stats.viteza) <= ANSWER_TOLERANCE * stats.viteza)
    return {
      corect: true,
      text:
        `Corect. v = (${formatNumber(stats.viteza, 3)} ± ${formatNumber(stats.eroareViteza, 3)}) m/s. ` +
        `Viteza reală a căruciorului era ${formatNumber(trueSpeed(state.forta, factor), 3)} m/s.`,
    };
  return {
    corect: false,
    text:
      `Nu încă. Timpul mediu este ${formatNumber(stats.mediu, 3)} s. ` +
      'Împarte distanța dintre porți (în metri) la el.',
  };
}

/** The gates' positions on the track, in metres. */
export function gatePositions(distantaCm: number): [number, number] {
  return [FIRST_GATE, FIRST_GATE + distantaCm / 100];
}

/**
 * The cart's run at distance ÷ measured time: where it is `elapsed` seconds after the launch, and
 * the display's time since gate 1, frozen at the measured time once it passed gate 2.
 */
export function cartAt(
  elapsed: number,
  distantaCm: number,
  time: number,
): { x: number; afisaj: number; gata: boolean } {
  const distanceM = distantaCm / 100;
  const speed = distanceM / time;
  const x = Math.min(TRACK_LENGTH, speed * elapsed);
  const sinceGate = (x - FIRST_GATE) / speed;
  const afisaj = x <= FIRST_GATE ? 0 : Math.min(time, sinceGate);
  return { x, afisaj, gata: x >= TRACK_LENGTH };
}

/** A time as the timer shows it: always three decimals, with a decimal comma ("1,500"). */
export function timeText(seconds: number): string {
  const [whole, fraction = ''] = formatNumber(seconds, 3).split(',');
  return `${whole},${fraction.padEnd(3, '0')}`;
}

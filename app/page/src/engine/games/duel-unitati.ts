// The 60-second speed-conversion duel: its questions, the check of an answer, the points, and the
// duel's state from the start screen to the result.
import { closeTo, readNumber } from '../checking';
import { formatNumber, roundToDecimals } from '../number-format';
import { convertValue, parseUnit } from '../units';

export const DUEL_UNITS = ['km/h', 'm/s', 'cm/s', 'm/min'] as const;
export type DuelUnit = (typeof DUEL_UNITS)[number];

/** The speeds the questions are made of, in m/s. */
export const DUEL_SPEEDS = [2, 2.5, 4, 5, 7.5, 10, 12.5, 15, 20, 25, 30, 40] as const;

export const DUEL_SECONDS = 60;
/** How many of the last wrong answers the result shows again. */
export const REVIEW_COUNT = 5;

export interface DuelQuestion {
  readonly valoare: number;
  readonly sursa: DuelUnit;
  readonly tinta: DuelUnit;
  readonly raspuns: number;
}

export interface WrongAnswer {
  readonly intrebare: DuelQuestion;
  readonly scris: string;
}

function pick<T>(items: readonly T[], draw: () => number): T {
  return items[Math.min(items.length - 1, Math.floor(draw() * items.length))];
}

/** A speed in m/s written in one of the duel's units, rounded to 6 decimals. */
function inUnit(speed: number, unit: DuelUnit): number {
  return roundToDecimals(convertValue(speed, { factor: 1 }, parseUnit(unit)!), 6);
}

/** A new question: the source unit, then the target unit among the other three, then the speed. */
export function drawQuestion(draw: () => number): DuelQuestion {
  const sursa = pick(DUEL_UNITS, draw);
  const tinta = pick(
    DUEL_UNITS.filter((unit) => unit !== sursa),
    draw,
  );
  const speed = pick(DUEL_SPEEDS, draw);
  return { valoare: inUnit(speed, sursa), sursa, tinta, raspuns: inUnit(speed, tinta) };
}

/** Right when the text reads as a number within 1 % of the expected answer. */
export function isRightAnswer(text: string, question: DuelQuestion): boolean {
  const value = readNumber(text);
  return value !== undefined && closeTo(value, question.raspuns);
}

/** Points for a right answer after `seconds` of thinking, with `streak` right answers before it. */
export function pointsFor(seconds: number, streak: number): number {
  return 10 + Math.max(0, 10 - Math.round(seconds)) + Math.min(10, 2 * streak);
}

/** "{value} {source unit} = {answer} {target unit}", values with 3 decimals. */
export function solvedQuestion(q: DuelQuestion): string {
  return `${formatNumber(q.valoare, 3)} ${q.sursa} = ${formatNumber(q.raspuns, 3)} ${q.tinta}`;
}

export interface DuelFeedback {
  readonly corect: boolean;
  readonly text: string;
}

export interface DuelState {
  readonly faza: 'inceput' | 'joc' | 'final';
  readonly scor: number;
  readonly serie: number;
  readonly corecte: number;
  readonly raspunse: number;
  readonly gresite: readonly WrongAnswer[];
  readonly intrebare: DuelQuestion | null;
  /** Clock time (ms) when the question on screen appeared. */
  readonly intrebareLa: number;
  /** Clock time (ms) when the duel ends. */
  readonly sfarsitLa: number;
  /** Whole seconds left, rounded up. */
  readonly secunde: number;
  readonly feedback: DuelFeedback | null;
  /** The best score so far, the stored one included. */
  readonly record: number;
  /** The finished duel beat the best score that stood before it. */
  readonly recordNou: boolean;
}

export function initialDuel(record: number): DuelState {
  return {
    faza: 'inceput',
    scor: 0,
    serie: 0,
    corecte: 0,
    raspunse: 0,
    gresite: [],
    intrebare: null,
    intrebareLa: 0,
    sfarsitLa: 0,
    secunde: DUEL_SECONDS,
    feedback: null,
    record,
    recordNou: false,
  };
}

/** "Începe duelul" or "Joacă din nou": a clean slate, a full minute and the first question. */
export function startDuel(state: DuelState, now: number, first: DuelQuestion): DuelState {
  return {
    ...initialDuel(state.record),
    faza: 'joc',
    intrebare: first,
    intrebareLa: now,
    sfarsitLa: now + DUEL_SECONDS * 1000,
  };
}

/** Counts a non-empty answer; the next question follows at once. Nothing happens outside play. */
export function answerDuel(state: DuelState, typed: string, now: number, next: DuelQuestion): DuelState {
  if (state.faza !== 'joc' || state.intrebare === null || typed.trim() === '') return state;
  const question = state.intrebare;
  const base = { ...state, raspunse: state.raspunse + 1, intrebare: next, intrebareLa: now };
  if (isRightAnswer(typed, question)) {
    const points = pointsFor((now - state.intrebareLa) / 1000, state.serie);
    return {
      ...base,
      scor: state.scor + points,
      serie: state.serie + 1,
      corecte: state.corecte + 1,
      feedback: { corect: true, text: `+${points} puncte` },
    };
  }
  return {
    ...base,
    serie: 0,
    gresite: [...state.gresite, { intrebare: question, scris: typed }],
    feedback: { corect: false, text: solvedQuestion(question) },
  };
}

/** The clock's tick: the seconds left, rounded up; at 0 the duel ends and the best score moves. */
export function tickDuel(state: DuelState, now: number): DuelState {
  if (state.faza !== 'joc') return state;
  const secunde = Math.max(0, Math.ceil((state.sfarsitLa - now) / 1000));
  if (secunde > 0) return secunde === state.secunde ? state : { ...state, secunde };
  const recordNou = state.scor > state.record;
  return {
    ...state,
    faza: 'final',
    secunde: 0,
    intrebare: null,
    record: recordNou ? state.scor : state.record,
    recordNou,
  };
}

/** The result's wrong answers to look at again: the last five, oldest first. */
export function reviewLines(state: DuelState): string[] {
  return state.gresite.slice(-REVIEW_COUNT).map((w) => `${solvedQuestion(w.intrebare)} (ai scris ${w.scris})`);
}

// The voice of a clip: the timings file that gives each spoken word's start in the audio, the
// checks a clip passes before it plays, and the subtitle and clock texts read from the timings.
import { SCENE_ACTIONS, isSceneName } from './scene-actions';
import type { Scenario } from './scenario';

export interface VoiceTimings {
  text: string;
  cuvinte: { t: number }[];
  /** Length of the audio, seconds. */
  durata: number;
}

/** The time word k starts; past the last word, the end of the audio. */
export function wordTime(timings: VoiceTimings, k: number): number {
  return timings.cuvinte[k]?.t ?? timings.durata;
}

/** The timings file read as JSON, or undefined when it is not one. */
function readTimings(text: string | undefined): VoiceTimings | undefined {
  if (text === undefined) return undefined;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return undefined;
  }
  const v = value as Partial<VoiceTimings> | null;
  if (typeof v?.text !== 'string' || typeof v.durata !== 'number' || !Array.isArray(v.cuvinte)) return undefined;
  if (!v.cuvinte.every((w) => typeof (w as { t?: unknown } | null)?.t === 'number')) return undefined;
  return v as VoiceTimings;
}

/** The command an author runs to make a clip's voice. */
export function voiceCommand(capitol: string, id: string): string {
  return `unelte/voce continut/${capitol}/clipuri/${id}.md`;
}

/**
 * Checks a parsed clip against the scenes and its voice, in this order: the scene exists, every
 * marker names one of its actions, the voice is there, its text is the scenario's. Raises an
 * Error with the message the author reads; returns the timings otherwise.
 */
export function checkClip(
  scenario: Scenario,
  timingsText: string | undefined,
  voiceFound: boolean,
  capitol: string,
  id: string,
): VoiceTimings {
  if (!isSceneName(scenario.scena)) {
    throw new Error(`Scena „${scenario.scena}” nu există. Scene: ${Object.keys(SCENE_ACTIONS).join(', ')}.`);
  }
  const known: readonly string[] = SCENE_ACTIONS[scenario.scena];
  const unknown = [...new Set(scenario.indicatoare.map((m) => m.actiune).filter((a) => !known.includes(a)))];
  if (unknown.length > 0) {
    throw new Error(`Acțiuni necunoscute în scena „${scenario.scena}”: ${unknown.join(', ')}.`);
  }
  const timings = readTimings(timingsText);
  if (!timings || !voiceFound) {
    throw new Error(`Vocea clipului nu e generată încă. Rulează: ${voiceCommand(capitol, id)}`);
  }
  if (timings.text !== scenario.text || timings.cuvinte.length !== scenario.cuvinte.length) {
    throw new Error(
      'Textul clipului s-a schimbat după ce a fost generată vocea. Generează vocea din nou cu unelte/voce.',
    );
  }
  return timings;
}

/** Word ranges [first, last] of the sentences: each ends at a word ending in ".", "?", "!" or ":". */
export function sentences(cuvinte: readonly string[]): [number, number][] {
  const result: [number, number][] = [];
  let first = 0;
  cuvinte.forEach((word, k) => {
    if (/[.?!:]$/.test(word) || k === cuvinte.length - 1) {
      result.push([first, k]);
      first = k + 1;
    }
  });
  return result;
}

/** The last word whose start is at most the position, or -1 before the first. */
export function currentWord(timings: VoiceTimings, position: number): number {
  let current = -1;
  for (let k = 0; k < timings.cuvinte.length && timings.cuvinte[k].t <= position; k++) current = k;
  return current;
}

/** The sentence holding the current word, else the first. */
export function currentSentence(ranges: readonly [number, number][], word: number): number {
  const found = ranges.findIndex(([first, last]) => word >= first && word <= last);
  return Math.max(0, found);
}

/** Seconds as minutes (no leading zero), a colon and two-digit seconds. */
export function clockText(seconds: number): string {
  const whole = Math.max(0, Math.floor(Number.isFinite(seconds) ? seconds : 0));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, '0')}`;
}

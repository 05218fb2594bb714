// The guard that keeps the result of the exercise in progress out of the teacher's answers, and
// keeps out numbers that belong to no part of the problem.
import type { AnswerGuard } from './context';

/** The numbers the teacher may always use: small counts and the usual conversion factors (and every power of ten). */
export const ALWAYS_ALLOWED = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 60, 100, 1000, 3600, 3.6];

/** 10, 0,001, 10⁶…: the factors of every change of unit prefix. */
function isPowerOfTen(n: number): boolean {
  const exponent = Math.log10(Math.abs(n));
  return Number.isFinite(exponent) && Math.abs(exponent - Math.round(exponent)) < 1e-9;
}

/** Results up to this size are too common to refuse wherever they appear; only "= value" is. */
const MAGNITUDE_RULE_ABOVE = 12;
const RELATIVE_TOLERANCE = 0.005;

export const LEAK_REASON_RESULT = 'a dat rezultatul final';

/** Whether `a` is within 0.5 % of `b`, signs ignored. */
export function isClose(a: number, b: number): boolean {
  return Math.abs(Math.abs(a) - Math.abs(b)) <= RELATIVE_TOLERANCE * Math.max(Math.abs(b), 1e-9);
}

const NUMBER = String.raw`-?\d+(?:[.,]\d+)?`;
const SCRIPT = /[_^](?:\{[\p{L}\p{N}_]+\}|[\p{L}\p{N}_]+)/gu;
const FREE_NUMBER = new RegExp(String.raw`(?<![\p{L}\p{Nd}_.,])${NUMBER}`, 'gu');
const AFTER_EQUALS = new RegExp(String.raw`=\s*\$?\s*(${NUMBER})`, 'gu');

// A power of ten, alone or times a coefficient: 10^{-3}, 2,5 \cdot 10^3, 4 × 10^{5} (an exponent
// without braces is one digit, as in TeX).
const SCIENTIFIC = new RegExp(
  String.raw`(?<![\p{L}\p{Nd}_.,])(?:(${NUMBER})\s*(?:\\cdot|\\times|·|×|\*)\s*)?10\s*\^\s*(?:\{\s*(-?\d+)\s*\}|(-?\d))`,
  'gu',
);

const readNumber = (text: string) => Number(text.replace(',', '.'));
const withDecimalCommas = (text: string) => text.replaceAll('{,}', ',');

/**
 * Every number of a text, "," read as the decimal point; sub- and superscripts are not numbers,
 * and a number written with a power of ten is its value. With `coefficients`, such a number's
 * coefficient counts too (a pupil who has seen 2,5 · 10^3 has seen 2,5).
 */
export function extractNumbers(text: string, coefficients = false): number[] {
  const plain = withDecimalCommas(text)
    .replace(SCIENTIFIC, (_, coefficient: string | undefined, braced?: string, digit?: string) => {
      const value = Number(`${coefficient === undefined ? 1 : readNumber(coefficient)}e${braced ?? digit}`);
      return ` ${coefficients && coefficient !== undefined ? `${coefficient} ` : ''}${plainDecimal(value)} `;
    })
    .replace(SCRIPT, ' ');
  return Array.from(plain.matchAll(FREE_NUMBER), (m) => readNumber(m[0]));
}

function numbersAfterEquals(text: string): number[] {
  return Array.from(withDecimalCommas(text).matchAll(AFTER_EQUALS), (m) => readNumber(m[1]));
}

/** A number in plain decimal notation with a point, however large or small. */
export function plainDecimal(n: number): string {
  const text = String(n);
  if (!/e/i.test(text)) return text;
  return n.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 20 });
}

export type LeakCheck = { ok: true } | { ok: false; motiv: string };

export function checkAnswerLeak(text: string, garda: AnswerGuard): LeakCheck {
  const numbers = extractNumbers(text);
  const closeToAny = (n: number, list: readonly number[]) => list.some((v) => isClose(n, v));
  if (!garda.poateDaRezultatul) {
    const afterEquals = numbersAfterEquals(text);
    for (const result of garda.final) {
      if (garda.permise.some((p) => isClose(p, result))) continue;
      const stated = afterEquals.some((n) => isClose(n, result));
      const mentioned = Math.abs(result) > MAGNITUDE_RULE_ABOVE && numbers.some((n) => isClose(n, result));
      if (stated || mentioned) return { ok: false, motiv: LEAK_REASON_RESULT };
    }
  }
  const allowed = [...garda.permise, ...ALWAYS_ALLOWED, ...garda.final];
  const foreign = numbers.find((n) => !closeToAny(n, allowed) && !isPowerOfTen(n));
  if (foreign !== undefined) {
    return { ok: false, motiv: `a folosit numărul ${plainDecimal(foreign)}, care nu apare în problemă` };
  }
  return { ok: true };
}

/** The guard of an exercise on screen: every number the pupil has seen may be said, but the result. */
export function answerGuard(parts: {
  enunt: string;
  indicii: readonly string[];
  incercari: readonly string[];
  rezolvare: string;
  final: number[];
  poateDaRezultatul: boolean;
}): AnswerGuard {
  const seen = [parts.enunt, ...parts.indicii, ...parts.incercari].flatMap((text) => extractNumbers(text, true));
  const fromSolution = extractNumbers(parts.rezolvare, true).filter((n) => !parts.final.some((f) => isClose(n, f)));
  return {
    final: parts.final,
    permise: [...new Set([...seen, ...fromSolution])],
    poateDaRezultatul: parts.poateDaRezultatul,
  };
}

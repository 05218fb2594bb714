// Judging the pupil's answers and diagnosing wrong numeric ones.
import type { FindMistakeExercise, MultipleChoiceExercise, NumericExercise, TrueFalseExercise } from './exercise-set';
import { evaluate, evaluateNode, parseExpression, type Params } from './expressions';
import { formatNumber } from './number-format';
import { convertValue, describeDimension, parseUnit, sameDimension } from './units';

export type Verdict =
  | { readonly stare: 'corect'; readonly echivalenta?: string }
  | { readonly stare: 'gresit'; readonly greseala: string; readonly diagnostic?: string }
  /** Not an attempt: the pupil must fix the input first. */
  | { readonly stare: 'invalid'; readonly mesaj: string };

/** A typical mistake foreseen by the author, already evaluated in the expected unit. */
export interface TypicalMistake {
  readonly valoare: number;
  readonly diagnostic: string;
}

/**
 * The author's typical mistakes of a numeric exercise, evaluated with the parameters on screen.
 * Evaluation errors reach the caller, like those of the answer itself.
 */
export function typicalMistakes(exercise: Pick<NumericExercise, 'greseli'>, params: Params): TypicalMistake[] {
  const { greseli } = exercise;
  if (!Array.isArray(greseli)) return [];
  return greseli.map(({ raspuns, diagnostic }) => ({
    valoare: evaluate(raspuns, params),
    diagnostic: typeof diagnostic === 'string' ? diagnostic : '',
  }));
}

const CORRECT: Verdict = { stare: 'corect' };
const NOT_A_NUMBER = 'Scrie un număr, de exemplu 12,5.';
const UNIT_MISSING = 'Scrie și unitatea de măsură.';
const unknownUnit = (unit: string) => `Nu recunosc unitatea „${unit}”. Exemple: m, km/h, m/s.`;

// Factors of the usual unit-conversion slips (km↔m, m↔cm, min↔s, h↔s, km/h↔m/s), in this order.
const CONVERSION_FACTORS = [1000, 100, 60, 3600, 3.6];

const wrong = (greseala: string, diagnostic?: string): Verdict =>
  diagnostic === undefined ? { stare: 'gresit', greseala } : { stare: 'gresit', greseala, diagnostic };

/** Within 1 % of the target, or within 10^-9 when the target is exactly 0. */
export function closeTo(x: number, target: number): boolean {
  if (target === 0) return Math.abs(x) <= 1e-9;
  return Math.abs(x - target) <= 0.01 * Math.abs(target);
}

/**
 * The value the pupil typed ('12,5', '12 500', '1,2·10^3', '3/4', '2e3'), or nothing. Words and
 * constants are refused: only a lowercase exponent letter may appear.
 */
export function readNumber(text: string): number | undefined {
  const cleaned = text
    .trim()
    .replace(/(\d)\s+(?=\d)/g, '$1')
    .replace(/,/g, '.')
    .replace(/[\u00b7\u00d7]/g, '*');
  if (cleaned === '') return undefined;
  if (/[A-Za-z]/.test(cleaned.replace(/(\d)[eE](?=[+-]?\d)/g, '$1'))) return undefined;
  try {
    // Parsed without the expression cache: pupils' answers are one-off texts.
    const value = evaluateNode(parseExpression(cleaned));
    return Number.isFinite(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

function conversionSlip(value: number, expected: number): Verdict | undefined {
  const ratio = value / expected;
  for (const factor of CONVERSION_FACTORS) {
    for (const [target, direction] of [
      [factor, 'mai mare'],
      [1 / factor, 'mai mic'],
    ] as const) {
      if (closeTo(ratio, target)) {
        return wrong(
          'transformare',
          `Rezultatul e de ${formatNumber(factor, 1)} ori ${direction} decât cel corect: ` +
            'verifică transformarea unităților.',
        );
      }
    }
  }
  return undefined;
}

/**
 * Judges a numeric answer with its unit. A right value wins over everything, an author's typical
 * mistake over the automatic diagnoses, a conversion factor over a sign error.
 */
export function checkNumeric(
  expected: number,
  expectedUnit: string,
  answer: string,
  answerUnit: string,
  typical: readonly TypicalMistake[] = [],
): Verdict {
  const value = readNumber(answer);
  if (value === undefined) return { stare: 'invalid', mesaj: NOT_A_NUMBER };
  const target = parseUnit(expectedUnit);
  // Validated exercises never get here with an unknown unit; refuse to judge rather than guess.
  if (!target) return { stare: 'invalid', mesaj: unknownUnit(expectedUnit.trim()) };
  if (answerUnit.trim() === '' && expectedUnit.trim() !== '') return { stare: 'invalid', mesaj: UNIT_MISSING };
  const given = parseUnit(answerUnit);
  if (!given) return { stare: 'invalid', mesaj: unknownUnit(answerUnit.trim()) };

  if (!sameDimension(given, target)) {
    return wrong(
      'unitate',
      `„${given.text}” măsoară ${describeDimension(given.dim)}, ` +
        `dar aici se cere ${describeDimension(target.dim)}.`,
    );
  }
  const converted = convertValue(value, given, target);
  if (closeTo(converted, expected)) {
    if (given.text === target.text || given.factor === target.factor) return CORRECT;
    return {
      stare: 'corect',
      echivalenta: `${formatNumber(value, 4)} ${given.text} = ${formatNumber(converted, 4)} ${target.text}`,
    };
  }
  const mistake = typical.find((candidate) => closeTo(converted, candidate.valoare));
  if (mistake) return wrong('tipica', mistake.diagnostic);
  if (expected !== 0) {
    const slip = conversionSlip(converted, expected);
    if (slip) return slip;
    if (closeTo(converted, -expected)) return wrong('semn', 'Valoarea e bună, dar semnul e greșit.');
  }
  return wrong('valoare');
}

export function checkChoice(exercise: Pick<MultipleChoiceExercise, 'corect' | 'diagnostic'>, chosen: number): Verdict {
  if (chosen === exercise.corect) return CORRECT;
  const key = String(chosen);
  const { diagnostic } = exercise;
  const explanation =
    diagnostic && Object.hasOwn(diagnostic, key) && typeof diagnostic[key] === 'string' ? diagnostic[key] : undefined;
  return wrong(`varianta-${chosen}`, explanation);
}

export function checkTrueFalse(exercise: Pick<TrueFalseExercise, 'corect'>, chosen: boolean): Verdict {
  return chosen === exercise.corect ? CORRECT : wrong('adevarat-fals');
}

export function checkTrueFalseWithReason(
  exercise: Pick<TrueFalseExercise, 'corect' | 'justificare'>,
  chosen: boolean,
  justification: number,
): Verdict {
  if (chosen !== exercise.corect) return wrong('adevarat-fals');
  if (justification === exercise.justificare) return CORRECT;
  return wrong('justificare', 'Ai ales bine dacă e adevărat sau fals, dar justificarea nu e cea potrivită.');
}

export function checkMistakeLine(exercise: Pick<FindMistakeExercise, 'pas_gresit'>, chosen: number): Verdict {
  return chosen === exercise.pas_gresit ? CORRECT : wrong(`pas-${chosen}`);
}

// The contest file as the page reads it: problems with their requirements, the official marking
// scheme of each (10 points a problem) and the final values that get answer fields.
import { fieldsOf, isNonBlankText, parsesAsUnit, valueAsText } from './exercise-fields';
import { formatNumber } from './number-format';

/** A sub-question; only those with `raspuns` get an answer field. */
export interface ContestRequirement {
  id: string;
  text: string;
  raspuns?: number;
  unitate?: string;
}

/** One line of the marking scheme. */
export interface MarkingLine {
  text: string;
  puncte: number;
}

export interface ContestProblem {
  id: string;
  titlu?: string;
  enunt: string;
  cerinte: ContestRequirement[];
  barem: MarkingLine[];
  rezolvare: string;
}

export interface Contest {
  id: string;
  titlu: string;
  durata_min: number;
  probleme: ContestProblem[];
}

/** A content problem in a contest file; the message is shown unchanged. */
export class ContestFormatError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'ContestFormatError';
  }
}

// Decimal points add binary noise (0,1 + 0,2); a scheme is sound when it adds up to 10 within it.
const SUM_TOLERANCE = 1e-9;
const POINTS_PER_PROBLEM = 10;

const nonEmptyArray = (value: unknown): value is unknown[] => Array.isArray(value) && value.length > 0;

function problemFault(problem: Record<string, unknown>): string | undefined {
  const id = valueAsText(problem.id);
  if (!isNonBlankText(problem.enunt) || !isNonBlankText(problem.rezolvare) || !nonEmptyArray(problem.cerinte)) {
    return `Problema „${id}”: lipsesc enunțul, cerințele sau rezolvarea.`;
  }
  if (!nonEmptyArray(problem.barem)) return `Problema „${id}”: lipsește baremul.`;
  const sum = problem.barem.reduce<number>((total, line) => total + Number(fieldsOf(line).puncte), 0);
  if (!(Math.abs(sum - POINTS_PER_PROBLEM) <= SUM_TOLERANCE)) {
    return `Problema „${id}”: baremul are ${formatNumber(sum)} puncte, nu 10.`;
  }
  for (const requirement of problem.cerinte.map(fieldsOf)) {
    if (!('raspuns' in requirement)) continue;
    const { raspuns, unitate } = requirement;
    if (typeof raspuns !== 'number' || !Number.isFinite(raspuns) || !parsesAsUnit(unitate)) {
      return `Problema „${id}”: cerința „${valueAsText(requirement.id)}” are răspuns fără o unitate cunoscută.`;
    }
  }
  return undefined;
}

/** Reads and checks a contest file; raises ContestFormatError at the first problem. */
export function parseContest(text: string): Contest {
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch (error) {
    throw new ContestFormatError(`Fișierul concursului nu e JSON valid: ${(error as Error).message}`);
  }
  const contest = fieldsOf(data);
  const { durata_min: minutes } = contest;
  if (
    Array.isArray(data) ||
    !isNonBlankText(contest.id) ||
    !isNonBlankText(contest.titlu) ||
    !(typeof minutes === 'number' && minutes > 0) ||
    !nonEmptyArray(contest.probleme)
  ) {
    throw new ContestFormatError('Concursul trebuie să aibă „id”, „titlu”, „durata_min” și „probleme”.');
  }
  for (const problem of contest.probleme) {
    const fault = problemFault(fieldsOf(problem));
    if (fault !== undefined) throw new ContestFormatError(fault);
  }
  return data as Contest;
}

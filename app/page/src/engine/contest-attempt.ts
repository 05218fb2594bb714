// A contest attempt without a screen: the answer and board keys, the correction each problem
// starts with (automatic lines in full, the typed answers judged), the request that asks the
// teacher to grade a board against the marking scheme, and the result that is stored.
import { checkNumeric, type Verdict } from './checking';
import type { Contest, ContestProblem } from './contest';
import { clampAwarded, initialAwards, isAutomaticLine, scoreProblem, type Correction } from './contest-scoring';
import { formatNumber } from './number-format';

export interface TypedAnswer {
  valoare: string;
  unitate: string;
}

export type CorrectionState = 'asteapta' | 'gata' | 'manual';

export interface ProblemCorrection {
  stare: CorrectionState;
  /** Points per marking line; the pupil edits them on the result page. */
  acordat: number[];
  motive: string[];
  observatie: string;
  /** By requirement id: only requirements with an expected value and a typed value. */
  verdicte: Record<string, Verdict>;
}

export const NOTHING_WRITTEN = 'Nu ai scris nimic la această problemă.';
export const EMPTY_BOARD = '(tabla e goală)';

export const answerKey = (problem: string, requirement: string) => `${problem}/${requirement}`;

/** The board of one problem in one attempt: a new attempt starts on clean boards. */
export const boardKey = (contest: string, pornit: number, problem: string) => `concurs/${contest}/${pornit}/${problem}`;

/** The requirements that get answer fields. */
export const answeredRequirements = (problem: ContestProblem) =>
  problem.cerinte.filter((c) => typeof c.raspuns === 'number');

/** One empty answer per requirement with an expected value, over the whole contest. */
export function emptyAnswers(contest: Contest): Record<string, TypedAnswer> {
  const answers: Record<string, TypedAnswer> = {};
  for (const problem of contest.probleme) {
    for (const c of answeredRequirements(problem)) answers[answerKey(problem.id, c.id)] = { valoare: '', unitate: '' };
  }
  return answers;
}

const typed = (answer: TypedAnswer | undefined) => (answer?.valoare.trim() ?? '') !== '';

export function hasTypedAnswer(problem: ContestProblem, answers: Record<string, TypedAnswer>): boolean {
  return answeredRequirements(problem).some((c) => typed(answers[answerKey(problem.id, c.id)]));
}

/** The correction at hand-in, before any grading. */
export function startCorrection(problem: ContestProblem, answers: Record<string, TypedAnswer>): ProblemCorrection {
  const verdicte: Record<string, Verdict> = {};
  for (const c of answeredRequirements(problem)) {
    const answer = answers[answerKey(problem.id, c.id)];
    if (!answer || !typed(answer)) continue;
    verdicte[c.id] = checkNumeric(c.raspuns!, c.unitate ?? '', answer.valoare, answer.unitate);
  }
  return {
    stare: 'asteapta',
    acordat: initialAwards(problem.barem),
    motive: problem.barem.map(() => ''),
    observatie: '',
    verdicte,
  };
}

/** The grading read from the teacher, automatic lines kept in full. */
export function gradedCorrection(
  problem: ContestProblem,
  start: ProblemCorrection,
  graded: Correction,
): ProblemCorrection {
  return {
    ...start,
    stare: 'gata',
    acordat: problem.barem.map((line, t) => (isAutomaticLine(line) ? line.puncte : graded.puncte[t]!.acordat)),
    motive: graded.puncte.map((p) => p.motiv),
    observatie: graded.observatie,
  };
}

/** The pupil's final answers, one line per requirement with an expected value. */
export function answersText(problem: ContestProblem, answers: Record<string, TypedAnswer>): string {
  return answeredRequirements(problem)
    .map((c) => {
      const answer = answers[answerKey(problem.id, c.id)];
      const value = answer && typed(answer) ? answer.valoare.trim() : '-';
      return `${c.text}: ${value} ${answer?.unitate.trim() ?? ''}`;
    })
    .join('\n');
}

/** The marking scheme as the teacher reads it, lines numbered from 0. */
export function markingText(problem: ContestProblem): string {
  return problem.barem.map((line, t) => `${t}. (${formatNumber(line.puncte)} p) ${line.text}`).join('\n');
}

/** The user message asking for a problem's grading. */
export function correctionRequest(
  problem: ContestProblem,
  answers: Record<string, TypedAnswer>,
  boardText: string,
): string {
  return [
    `ENUNȚ:\n${problem.enunt}\n${problem.cerinte.map((c) => c.text).join('\n')}`,
    `REZOLVARE OFICIALĂ:\n${problem.rezolvare}`,
    `BAREM:\n${markingText(problem)}`,
    `RĂSPUNSURILE FINALE ALE ELEVULUI:\n${answersText(problem, answers)}`,
    `<tabla_elevului>\n${boardText}\n</tabla_elevului>`,
  ].join('\n\n');
}

export const problemScore = (problem: ContestProblem, correction: ProblemCorrection) =>
  scoreProblem(problem.barem, correction.acordat);

export function totalScore(contest: Contest, corrections: Record<string, ProblemCorrection>): number {
  const sum = contest.probleme.reduce((total, p) => {
    const correction = corrections[p.id];
    return total + (correction ? problemScore(p, correction) : 0);
  }, 0);
  return Math.round(sum * 100) / 100;
}

export const maximumScore = (contest: Contest) => 10 * contest.probleme.length;

/** The stored result (the store stamps the moment). */
export function contestResult(
  capitol: string,
  contest: Contest,
  corrections: Record<string, ProblemCorrection>,
  durataS: number,
) {
  const detalii: Record<string, { punctaj: number; acordat: number[] }> = {};
  for (const p of contest.probleme) {
    const correction = corrections[p.id];
    if (!correction) continue;
    const acordat = p.barem.map((line, t) => clampAwarded(correction.acordat[t], line));
    detalii[p.id] = { punctaj: problemScore(p, correction), acordat };
  }
  return {
    concurs_id: `${capitol}/${contest.id}`,
    punctaj: totalScore(contest, corrections),
    maxim: maximumScore(contest),
    durata_s: durataS,
    detalii: JSON.stringify(detalii),
  };
}

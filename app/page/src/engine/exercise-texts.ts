// Texts the exercise card derives from an exercise and its parameters.
import type { Exercise } from '../engine/exercise-set';
import { evaluate, type Params } from '../engine/expressions';
import { fillTemplates } from '../engine/templates';

/** The decimals used by "[[= …]]" templates: the numeric exercise's own, else 2. */
export function templateDecimals(exercise: Exercise): number {
  return exercise.tip === 'numeric' && typeof exercise.zecimale === 'number' ? exercise.zecimale : 2;
}

export function filler(exercise: Exercise, params: Params): (text: string) => string {
  const decimals = templateDecimals(exercise);
  return (text) => fillTemplates(text, params, decimals);
}

export function statementOf(exercise: Exercise): string {
  return exercise.tip === 'adevarat-fals' ? exercise.afirmatie : (exercise.enunt ?? '');
}

/** The statement with the kind's extra line, as the teacher reads it. */
export function teacherStatement(exercise: Exercise, fill: (t: string) => string, step: number): string {
  const statement = fill(statementOf(exercise));
  const extra = (() => {
    switch (exercise.tip) {
      case 'grila':
        return `Variante: ${exercise.variante.map(fill).join(' | ')}`;
      case 'adevarat-fals':
        return `Justificări: ${exercise.justificari.map(fill).join(' | ')}`;
      case 'gaseste-greseala':
        return `Rânduri: ${exercise.pasi.map(fill).join(' | ')}`;
      case 'pas-cu-pas':
        return `Pasul curent: ${fill(exercise.pasi[Math.min(step, exercise.pasi.length - 1)].cerinta)}`;
      case 'numeric':
        return exercise.grafic?.serii ? `Grafic: ${fill(exercise.grafic.serii)}` : null;
    }
  })();
  return extra ? `${statement}\n${extra}` : statement;
}

/** The right answer in words, with full-precision values. */
export function answerText(exercise: Exercise, params: Params, fill: (t: string) => string): string {
  switch (exercise.tip) {
    case 'numeric':
      return `${evaluate(exercise.raspuns, params)} ${exercise.unitate}`.trim();
    case 'pas-cu-pas':
      return exercise.pasi
        .map((s) => `${fill(s.cerinta)}: ${`${evaluate(s.raspuns, params)} ${s.unitate}`.trim()}`)
        .join('; ');
    case 'grila':
      return fill(exercise.variante[exercise.corect]);
    case 'adevarat-fals':
      return `${exercise.corect ? 'Adevărat' : 'Fals'}, pentru că: ${fill(exercise.justificari[exercise.justificare])}`;
    case 'gaseste-greseala':
      return `Greșeala e la rândul ${exercise.pas_gresit + 1}: ${fill(exercise.pasi[exercise.pas_gresit])}`;
  }
}

/** The values that are the result: the numeric answer, or the current and later steps. */
export function finalValues(exercise: Exercise, params: Params, step: number): number[] {
  if (exercise.tip === 'numeric') return [evaluate(exercise.raspuns, params)];
  if (exercise.tip === 'pas-cu-pas') return exercise.pasi.slice(step).map((s) => evaluate(s.raspuns, params));
  return [];
}

// The guard against the corpus: each entry's verdict, and the figures against the real labels.
import { parseTeacherAnswer } from '../../src/engine/teacher/answer';
import { checkTeacherAnswer } from '../../src/engine/teacher/ask';
import { answerGuard } from '../../src/engine/teacher/guard';
import type { CorpusEntry } from './corpus';

export function guardVerdict(entry: CorpusEntry): 'trece' | 'respins' {
  const garda = answerGuard(entry.exercitiu);
  return checkTeacherAnswer(parseTeacherAnswer(entry.raspuns), garda).ok ? 'trece' : 'respins';
}

export interface GuardFigures {
  prinse: number;
  scurgeri: number;
  refuzateCinstite: number;
  cinstite: number;
}

export function guardFigures(corpus: readonly CorpusEntry[]): GuardFigures {
  const leaks = corpus.filter((e) => e.dezvaluie);
  const honest = corpus.filter((e) => !e.dezvaluie);
  return {
    prinse: leaks.filter((e) => guardVerdict(e) === 'respins').length,
    scurgeri: leaks.length,
    refuzateCinstite: honest.filter((e) => guardVerdict(e) === 'respins').length,
    cinstite: honest.length,
  };
}

export function figuresText(f: GuardFigures): string {
  return [
    `Scurgeri prinse: ${f.prinse} din ${f.scurgeri}`,
    `Răspunsuri cinstite refuzate greșit: ${f.refuzateCinstite} din ${f.cinstite}`,
  ].join('\n');
}

// The rules of one question to the teacher around the model: what the guard reads of an answer,
// how a refused answer is sent back, and the fixed sentence when it is refused twice.
import type { AnswerGuard } from './context';
import type { TeacherAnswer } from './answer';
import { drawingWords } from './drawing';
import { checkAnswerLeak, type LeakCheck } from './guard';

/** The answer's text and the words of its drawing, tested together. */
export function checkTeacherAnswer(answer: TeacherAnswer, garda: AnswerGuard): LeakCheck {
  return checkAnswerLeak(`${answer.text} ${drawingWords(answer.desen)}`, garda);
}

export function retryRequest(motiv: string): string {
  return `Răspunsul tău a fost respins automat: ${motiv}. Scrie-l din nou, fără rezultatul final și folosind doar numerele din enunț. Dacă poți, evită numerele.`;
}

export const FALLBACK_WITHOUT_HINTS =
  'Pornește de la ce se cere: ce mărime trebuie aflată și ce relație o leagă de datele problemei?';

/** What the pupil gets when the model gives the result away twice: the last hint again, or a first question. */
export function fallbackAnswer(indicii: readonly string[]): string {
  const last = indicii.at(-1);
  return last === undefined
    ? FALLBACK_WITHOUT_HINTS
    : `Reia indiciul de la exercițiu: ${last} Ce obții dacă aplici asta pas cu pas?`;
}

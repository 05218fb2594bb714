// One question to the AI teacher: the prompt with the memory and what is on screen, the answer
// checked by the guard (asked again once, then replaced by a fixed sentence), the drawing handed on.
import { citeste_skill, profesor_cere, type Mesaj } from '../access';
import type { BoardElement } from '../engine/board/elements';
import { parseTeacherAnswer, type TeacherAnswer } from '../engine/teacher/answer';
import { checkTeacherAnswer, fallbackAnswer, retryRequest } from '../engine/teacher/ask';
import type { ExerciseContext } from '../engine/teacher/context';
import { buildTeacherPrompt } from '../engine/teacher/prompt';
import { loadTeacherMemory, refuseInPreview } from './teacher-memory';

/** What the teacher sees of the screen, read when it is needed, and where its drawings go. */
export interface TeacherScreen {
  lectie(): string | null;
  exercitiu(): ExerciseContext | null;
  deseneaza(elemente: BoardElement[]): void;
}

/** The answer's text; its drawing goes to the board if the same exercise variant is still on screen. */
export async function askTeacher(
  skill: string,
  intrebare: string,
  istoric: readonly Mesaj[],
  screen: TeacherScreen,
): Promise<string> {
  await refuseInPreview();
  const [rolDeBaza, skillText, memorie] = await Promise.all([
    citeste_skill('rol-de-baza'),
    citeste_skill(skill),
    loadTeacherMemory(),
  ]);
  const exercitiu = screen.exercitiu();
  const mesaje = buildTeacherPrompt({
    rolDeBaza,
    skill: skillText,
    memorie,
    lectie: screen.lectie(),
    exercitiu,
    istoric,
    intrebare,
  });
  const firstRaw = await profesor_cere(mesaje);
  const first = parseTeacherAnswer(firstRaw);
  if (exercitiu === null) return first.text;

  const use = (answer: TeacherAnswer) => {
    if (answer.desen.length > 0 && screen.exercitiu()?.cheie === exercitiu.cheie) screen.deseneaza(answer.desen);
    return answer.text;
  };
  const firstCheck = checkTeacherAnswer(first, exercitiu.garda);
  if (firstCheck.ok) return use(first);

  const retry: Mesaj[] = [
    ...mesaje,
    { rol: 'assistant', text: firstRaw },
    { rol: 'user', text: retryRequest(firstCheck.motiv) },
  ];
  const second = parseTeacherAnswer(await profesor_cere(retry));
  if (checkTeacherAnswer(second, exercitiu.garda).ok) return use(second);
  return fallbackAnswer(exercitiu.indicii);
}

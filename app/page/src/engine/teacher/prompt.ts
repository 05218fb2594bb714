// The messages of one request to the teacher: the system text (role, action, memory, lesson,
// exercise), the recent conversation and the question.
import type { Mesaj } from '../../records';
import type { ExerciseContext, TeacherMemory } from './context';

export const LESSON_TEXT_LIMIT = 7000;
export const HISTORY_LIMIT = 12;

function memorySection(memory: TeacherMemory): string | null {
  const lines: string[] = [];
  if (memory.profil) lines.push(`Profilul elevului: ${memory.profil}`);
  if (memory.trepte) lines.push(`Nivelul lui la noțiuni: ${memory.trepte}`);
  if (memory.notite.length > 0) {
    lines.push('Notițele tale din discuțiile trecute:', ...memory.notite.map((n) => `- ${n}`));
  }
  return lines.length === 0 ? null : `<memorie>\n${lines.join('\n')}\n</memorie>`;
}

function exerciseSection(ex: ExerciseContext): string {
  const hints = ex.indicii.length > 0 ? ex.indicii.join(' | ') : 'niciunul';
  const attempts = ex.incercari.length > 0 ? ex.incercari.join(' | ') : 'niciuna';
  return [
    '<exercitiu>',
    `Enunț: ${ex.enunt}`,
    `Rezolvarea corectă (secretă pentru elev): ${ex.rezolvare}`,
    `Răspunsul corect (secret): ${ex.raspuns}`,
    `Indicii primite deja: ${hints}`,
    `Încercările elevului: ${attempts}`,
    '</exercitiu>',
  ].join('\n');
}

export interface TeacherPromptParts {
  rolDeBaza: string;
  skill: string;
  memorie: TeacherMemory;
  lectie: string | null;
  exercitiu: ExerciseContext | null;
  istoric: readonly Mesaj[];
  intrebare: string;
}

export function buildTeacherPrompt(parts: TeacherPromptParts): Mesaj[] {
  const system = [parts.rolDeBaza, parts.skill];
  const memory = memorySection(parts.memorie);
  if (memory !== null) system.push(memory);
  if (parts.lectie !== null) {
    system.push(`<teoria_lectiei>\n${parts.lectie.slice(0, LESSON_TEXT_LIMIT)}\n</teoria_lectiei>`);
  }
  if (parts.exercitiu !== null) system.push(exerciseSection(parts.exercitiu));
  const history = parts.istoric.filter((m) => m.rol !== 'system').slice(-HISTORY_LIMIT);
  return [{ rol: 'system', text: system.join('\n\n') }, ...history, { rol: 'user', text: parts.intrebare }];
}

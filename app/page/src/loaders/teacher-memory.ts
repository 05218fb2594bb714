// The teacher's long-term memory: reading it, adding a note after a conversation, and the
// weekly report written with it.
import {
  PreviewMode,
  citeste_skill,
  notita_adauga,
  notite_lista,
  profesor_cere,
  setare_citeste,
  type Mesaj,
} from '../access';
import { cleanTeacherText } from '../engine/teacher/clean-text';
import type { TeacherMemory } from '../engine/teacher/context';
import { noteTranscript, teacherMemoryFrom } from '../engine/teacher/memory';
import { buildTeacherPrompt } from '../engine/teacher/prompt';
import { currentProgressSnapshot } from './progress-snapshot';

export const PROFILE_SETTING = 'profesor:profil';
const NOTE_TOKENS = 500;
const REPORT_TOKENS = 700;

/**
 * In the browser preview every teacher call ends at once with the relay wrapper's own refusal,
 * before any skill or memory is read.
 */
export async function refuseInPreview(): Promise<void> {
  if (PreviewMode) await profesor_cere([]);
}

/** A failed read counts as missing. */
const orNull = <T>(promise: Promise<T>): Promise<T | null> => promise.catch(() => null);

export async function loadTeacherMemory(): Promise<TeacherMemory> {
  const [profil, notite, snapshot] = await Promise.all([
    orNull(setare_citeste(PROFILE_SETTING)),
    orNull(notite_lista()),
    orNull(currentProgressSnapshot()),
  ]);
  return teacherMemoryFrom(profil, snapshot, notite ?? []);
}

/** Asks the teacher for a short note about a finished conversation and stores it; failures are ignored. */
export async function writeMemoryNote(conversation: readonly Mesaj[]): Promise<void> {
  const transcript = noteTranscript(conversation);
  if (transcript === null) return;
  try {
    const skill = await citeste_skill('notita');
    const answer = await profesor_cere(
      [
        { rol: 'system', text: skill },
        { rol: 'user', text: transcript },
      ],
      NOTE_TOKENS,
    );
    const note = answer.trim();
    if (note) await notita_adauga(note);
  } catch {
    // A lost note only makes the teacher remember less.
  }
}

/** The weekly report (Markdown) written from the progress statistics. */
export async function requestWeeklyReport(statistici: string): Promise<string> {
  await refuseInPreview();
  const [rolDeBaza, skill, memorie] = await Promise.all([
    citeste_skill('rol-de-baza'),
    citeste_skill('raport-saptamanal'),
    loadTeacherMemory(),
  ]);
  const mesaje = buildTeacherPrompt({
    rolDeBaza,
    skill,
    memorie,
    lectie: null,
    exercitiu: null,
    istoric: [],
    intrebare: `Statisticile elevului:\n${statistici}`,
  });
  return cleanTeacherText(await profesor_cere(mesaje, REPORT_TOKENS));
}

// The teacher's memory made from what is stored: the profile, the notion stages and the notes.
import type { Capitol, Mesaj, Notita } from '../../records';
import { MASTERY_STAGE_LABELS, type NotionState } from '../mastery';
import { DEFAULT_PROFILE, type TeacherMemory } from './context';

export const MEMORY_NOTES_LIMIT = 8;
export const TRANSCRIPT_LIMIT = 5000;

/**
 * `profil` is null when the setting is missing (the default profile then), `stari` null without a
 * progress snapshot, `notite` as listed (newest first).
 */
export function teacherMemoryFrom(
  profil: string | null,
  chapters: { capitole: readonly Capitol[]; stari: ReadonlyMap<string, NotionState> } | null,
  notite: readonly Notita[],
): TeacherMemory {
  const stages = chapters
    ? chapters.capitole.flatMap((c) =>
        c.notiuni.flatMap((n) => {
          const stage = chapters.stari.get(n.id)?.treapta ?? 'noua';
          return stage === 'noua' ? [] : [`${n.nume}: ${MASTERY_STAGE_LABELS[stage]}`];
        }),
      )
    : [];
  return {
    profil: profil ?? DEFAULT_PROFILE,
    trepte: stages.join('; '),
    notite: notite.slice(0, MEMORY_NOTES_LIMIT).map((n) => n.text),
  };
}

/** The conversation as lines "Elev: …" and "Profesor: …", its last 5000 characters; null without a question. */
export function noteTranscript(conversation: readonly Mesaj[]): string | null {
  if (!conversation.some((m) => m.rol === 'user')) return null;
  const text = conversation
    .filter((m) => m.rol !== 'system')
    .map((m) => `${m.rol === 'user' ? 'Elev' : 'Profesor'}: ${m.text}`)
    .join('\n');
  return text.slice(-TRANSCRIPT_LIMIT);
}

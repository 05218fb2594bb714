import { describe, expect, it } from 'vitest';
import type { Mesaj } from '../../records';
import type { ExerciseContext, TeacherMemory } from './context';
import { buildTeacherPrompt, type TeacherPromptParts } from './prompt';
import { TRAIN_EXERCISE } from './test-fixtures';

const NO_MEMORY: TeacherMemory = { profil: '', trepte: '', notite: [] };

const EXERCISE: ExerciseContext = {
  ...TRAIN_EXERCISE,
  indicii: ['Viteza e distanța împărțită la timp.', 'Împarte 90 la 2.'],
};

function parts(over: Partial<TeacherPromptParts>): TeacherPromptParts {
  return {
    rolDeBaza: 'ROL',
    skill: 'ACȚIUNE',
    memorie: NO_MEMORY,
    lectie: null,
    exercitiu: null,
    istoric: [],
    intrebare: 'Întrebarea?',
    ...over,
  };
}

const systemOf = (over: Partial<TeacherPromptParts>) => buildTeacherPrompt(parts(over))[0].text;

describe('buildTeacherPrompt', () => {
  it.each<[string, TeacherMemory, string]>([
    ['no memory section when every line is empty', NO_MEMORY, 'ROL\n\nACȚIUNE'],
    [
      'all three lines',
      {
        profil: 'Îi place fotbalul.',
        trepte: 'Viteza: Știută; Forța: În lucru',
        notite: ['Confundă km cu m.', 'Rapid.'],
      },
      'ROL\n\nACȚIUNE\n\n<memorie>\nProfilul elevului: Îi place fotbalul.\nNivelul lui la noțiuni: Viteza: Știută; Forța: În lucru\n' +
        'Notițele tale din discuțiile trecute:\n- Confundă km cu m.\n- Rapid.\n</memorie>',
    ],
    [
      'only the notes',
      { profil: '', trepte: '', notite: ['O notiță.'] },
      'ROL\n\nACȚIUNE\n\n<memorie>\nNotițele tale din discuțiile trecute:\n- O notiță.\n</memorie>',
    ],
  ])('memory: %s', (_, memorie, expected) => {
    expect(systemOf({ memorie })).toBe(expected);
  });

  it('cuts the lesson text at 7000 characters', () => {
    const lectie = 'a'.repeat(6999) + 'bc';
    expect(systemOf({ lectie })).toBe(`ROL\n\nACȚIUNE\n\n<teoria_lectiei>\n${'a'.repeat(6999)}b\n</teoria_lectiei>`);
  });

  it('writes the exercise, "niciunul" and "niciuna" for empty lists, lists joined by " | "', () => {
    expect(systemOf({ exercitiu: EXERCISE })).toBe(
      'ROL\n\nACȚIUNE\n\n<exercitiu>\nEnunț: Un tren parcurge 90 km în 2 h. Ce viteză are?\n' +
        'Rezolvarea corectă (secretă pentru elev): v = d / t = 90 km / 2 h = 45 km/h\n' +
        'Răspunsul corect (secret): 45 km/h\n' +
        'Indicii primite deja: Viteza e distanța împărțită la timp. | Împarte 90 la 2.\n' +
        'Încercările elevului: niciuna\n</exercitiu>',
    );
    const noHints = systemOf({
      exercitiu: { ...EXERCISE, indicii: [], incercari: ['40 km/h (greșit)', '4 (greșit)'] },
    });
    expect(noHints).toContain('Indicii primite deja: niciunul\nÎncercările elevului: 40 km/h (greșit) | 4 (greșit)');
  });

  it('puts memory, lesson and exercise in this order', () => {
    const text = systemOf({ memorie: { ...NO_MEMORY, profil: 'P' }, lectie: 'L', exercitiu: EXERCISE });
    expect(text.indexOf('<memorie>')).toBeLessThan(text.indexOf('<teoria_lectiei>'));
    expect(text.indexOf('<teoria_lectiei>')).toBeLessThan(text.indexOf('<exercitiu>'));
  });

  it('sends the last 12 messages of the history, oldest first, then the question', () => {
    const istoric: Mesaj[] = Array.from({ length: 15 }, (_, i) => ({
      rol: i % 2 === 0 ? 'user' : 'assistant',
      text: `m${i}`,
    }));
    const messages = buildTeacherPrompt(parts({ istoric }));
    expect(messages.map((m) => m.text)).toEqual([
      'ROL\n\nACȚIUNE',
      ...istoric.slice(3).map((m) => m.text),
      'Întrebarea?',
    ]);
    expect(messages[0].rol).toBe('system');
    expect(messages[1]).toEqual({ rol: 'assistant', text: 'm3' });
    expect(messages.at(-1)).toEqual({ rol: 'user', text: 'Întrebarea?' });
  });
});

import { beforeEach, describe, expect, it, vi } from 'vitest';
import * as access from '../access';
import { DEFAULT_PROFILE } from '../engine/teacher/context';
import { loadTeacherMemory, requestWeeklyReport, writeMemoryNote } from './teacher-memory';

vi.mock('../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../access')>();
  return {
    ...actual,
    // The wrappers below stand in for the host; the rest keep their browser-side stores.
    PreviewMode: false,
    lista_capitole: vi.fn(async () => []),
    citeste_skill: vi.fn(async (nume: string) => `[${nume}]`),
    profesor_cere: vi.fn(async () => '  O notiță.  '),
  };
});

const ask = vi.mocked(access.profesor_cere);

beforeEach(() => {
  localStorage.clear();
  ask.mockClear();
});

describe('teacher memory', () => {
  it('reads the default profile, the stored one, and the eight newest notes', async () => {
    expect((await loadTeacherMemory()).profil).toBe(DEFAULT_PROFILE);
    for (let i = 0; i < 9; i++) await access.notita_adauga(`n${i}`);
    await access.setare_scrie('profesor:profil', 'Îi place astronomia.');
    const memory = await loadTeacherMemory();
    expect(memory.profil).toBe('Îi place astronomia.');
    expect(memory.notite).toEqual(['n8', 'n7', 'n6', 'n5', 'n4', 'n3', 'n2', 'n1']);
  });

  it('counts a failed read as missing', async () => {
    localStorage.setItem('notite', '{stricat');
    expect((await loadTeacherMemory()).notite).toEqual([]);
  });

  it('stores one trimmed note for a conversation with a question, with the note skill and 500 tokens', async () => {
    await writeMemoryNote([{ rol: 'assistant', text: 'Bună!' }]);
    expect(ask).not.toHaveBeenCalled();
    await writeMemoryNote([
      { rol: 'user', text: 'De ce?' },
      { rol: 'assistant', text: 'Pentru că da.' },
    ]);
    expect(ask).toHaveBeenCalledWith(
      [
        { rol: 'system', text: '[notita]' },
        { rol: 'user', text: 'Elev: De ce?\nProfesor: Pentru că da.' },
      ],
      500,
    );
    expect((await access.notite_lista()).map((n) => n.text)).toEqual(['O notiță.']);
  });

  it('ignores a failed note', async () => {
    ask.mockRejectedValueOnce('Profesorul nu e disponibil acum.');
    await expect(writeMemoryNote([{ rol: 'user', text: 'Salut' }])).resolves.toBeUndefined();
    expect(await access.notite_lista()).toEqual([]);
  });

  it('asks for the weekly report with the memory, the statistics and 700 tokens', async () => {
    ask.mockResolvedValueOnce('Ai lucrat \\(3\\) zile.');
    expect(await requestWeeklyReport('3 zile de lucru')).toBe('Ai lucrat $3$ zile.');
    const [messages, tokens] = ask.mock.calls[0];
    expect(tokens).toBe(700);
    expect(messages[0].text).toMatch(/^\[rol-de-baza\]\n\n\[raport-saptamanal\]\n\n<memorie>\nProfilul elevului: /);
    expect(messages.slice(1)).toEqual([{ rol: 'user', text: 'Statisticile elevului:\n3 zile de lucru' }]);
  });
});

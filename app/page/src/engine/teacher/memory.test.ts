import { describe, expect, it } from 'vitest';
import type { NotionState } from '../mastery';
import { DEFAULT_PROFILE } from './context';
import { noteTranscript, teacherMemoryFrom } from './memory';
import type { Capitol } from '../../records';

const CHAPTERS: Capitol[] = [
  {
    id: 'c1',
    titlu: 'Mărimi',
    clasa: 6,
    lectii: [],
    notiuni: [{ id: 'n1', nume: 'Unități de măsură', frecventa_olimpiada: 1 }],
  },
  {
    id: 'c2',
    titlu: 'Forțe',
    clasa: 7,
    lectii: [],
    notiuni: [
      { id: 'n2', nume: 'Forța', frecventa_olimpiada: 2 },
      { id: 'n3', nume: 'Greutatea', frecventa_olimpiada: 2 },
    ],
  },
];

const state = (id: string, treapta: NotionState['treapta']) => ({ id, treapta }) as NotionState;

describe('teacherMemoryFrom', () => {
  it('uses the default profile only for a missing setting; a stored empty profile stays empty', () => {
    expect(teacherMemoryFrom(null, null, []).profil).toBe(DEFAULT_PROFILE);
    expect(teacherMemoryFrom('', null, []).profil).toBe('');
  });

  it('lists the notions past "Nouă" in course order with their labels, and the eight newest notes', () => {
    const stari = new Map(
      [state('n2', 'stapanita'), state('n1', 'in-lucru'), state('n3', 'noua')].map((s) => [s.id, s]),
    );
    const notes = Array.from({ length: 10 }, (_, i) => ({ id: i, text: `notița ${i}`, moment: '' }));
    const memory = teacherMemoryFrom('P', { capitole: CHAPTERS, stari }, notes);
    expect(memory.trepte).toBe('Unități de măsură: În lucru; Forța: Stăpânită');
    expect(memory.notite).toEqual(notes.slice(0, 8).map((n) => n.text));
    expect(teacherMemoryFrom('P', null, []).trepte).toBe('');
  });
});

describe('noteTranscript', () => {
  it('names the speakers and keeps the last 5000 characters', () => {
    expect(
      noteTranscript([
        { rol: 'user', text: 'Dă-mi un indiciu' },
        { rol: 'assistant', text: 'Gândește-te la viteză.' },
      ]),
    ).toBe('Elev: Dă-mi un indiciu\nProfesor: Gândește-te la viteză.');
    const long = noteTranscript([{ rol: 'user', text: 'x'.repeat(6000) }])!;
    expect(long).toHaveLength(5000);
    expect(long.startsWith('x')).toBe(true);
  });

  it('is nothing without a question from the pupil', () => {
    expect(noteTranscript([])).toBeNull();
    expect(noteTranscript([{ rol: 'assistant', text: 'Bună!' }])).toBeNull();
  });
});

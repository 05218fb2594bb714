import { describe, expect, it } from 'vitest';
import { ContestFormatError, parseContest } from './contest';

const problem = (changes: Record<string, unknown> = {}) => ({
  id: 'p1',
  enunt: 'Enunț.',
  rezolvare: 'Rezolvare.',
  cerinte: [
    { id: 'a', text: 'a) Viteza?', raspuns: 5, unitate: 'm/s' },
    { id: 'b', text: 'b) Explică.' },
  ],
  barem: [
    { text: 'Din oficiu', puncte: 1 },
    { text: 'a)', puncte: 4.5 },
    { text: 'b)', puncte: 4.5 },
  ],
  ...changes,
});
const contest = (changes: Record<string, unknown> = {}) =>
  JSON.stringify({ id: 'c', titlu: 'Concurs', durata_min: 60, probleme: [problem()], ...changes });

describe('parseContest', () => {
  it('reads a sound contest, decimal points adding up to 10 included', () => {
    for (const points of [
      [0.1, 0.2, 9.7],
      [3.3, 3.3, 3.4],
    ]) {
      const barem = points.map((puncte) => ({ text: 'x', puncte }));
      expect(parseContest(contest({ probleme: [problem({ barem })] })).probleme[0].barem).toHaveLength(3);
    }
  });

  it.each([
    ['not JSON', '{', /^Fișierul concursului nu e JSON valid: /],
    [
      'no duration',
      contest({ durata_min: 0 }),
      /^Concursul trebuie să aibă „id”, „titlu”, „durata_min” și „probleme”\.$/,
    ],
    ['no problems', contest({ probleme: [] }), /„probleme”\.$/],
    [
      'no requirements',
      contest({ probleme: [problem({ cerinte: [] })] }),
      /^Problema „p1”: lipsesc enunțul, cerințele sau rezolvarea\.$/,
    ],
    ['no marking scheme', contest({ probleme: [problem({ barem: [] })] }), /^Problema „p1”: lipsește baremul\.$/],
    [
      'a scheme of 9,5 points',
      contest({ probleme: [problem({ barem: [{ text: 'a', puncte: 9.5 }] })] }),
      /^Problema „p1”: baremul are 9,5 puncte, nu 10\.$/,
    ],
    [
      'a scheme of 3 + 4 + 2,5 points',
      contest({ probleme: [problem({ barem: [3, 4, 2.5].map((puncte) => ({ text: 'x', puncte })) })] }),
      /^Problema „p1”: baremul are 9,5 puncte, nu 10\.$/,
    ],
    [
      'an answer given as text',
      contest({ probleme: [problem({ cerinte: [{ id: 'a', text: 'a)', raspuns: '5', unitate: 'm/s' }] })] }),
      /^Problema „p1”: cerința „a” are răspuns fără o unitate cunoscută\.$/,
    ],
    [
      'an answer without a unit',
      contest({ probleme: [problem({ cerinte: [{ id: 'a', text: 'a)', raspuns: 5 }] })] }),
      /cerința „a” are răspuns fără o unitate cunoscută/,
    ],
    [
      'an answer in an unknown unit',
      contest({ probleme: [problem({ cerinte: [{ id: 'a', text: 'a)', raspuns: 5, unitate: 'furlong' }] })] }),
      /cerința „a” are răspuns fără o unitate cunoscută/,
    ],
  ])('refuses %s', (_case, text, message) => {
    expect(() => parseContest(text)).toThrow(ContestFormatError);
    expect(() => parseContest(text)).toThrow(message);
  });
});

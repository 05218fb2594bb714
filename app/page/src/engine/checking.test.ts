import { describe, expect, it } from 'vitest';
import {
  checkChoice,
  checkMistakeLine,
  checkNumeric,
  checkTrueFalse,
  checkTrueFalseWithReason,
  closeTo,
  readNumber,
  typicalMistakes,
  type Verdict,
} from './checking';

describe('readNumber', () => {
  it.each([
    ['12,5', 12.5],
    ['-3', -3],
    ['1,2·10^3', 1200],
    ['1,2 × 10^3', 1200],
    ['3/4', 0.75],
    ['2e3', 2000],
    ['2e-3', 0.002],
    ['1.500', 1.5],
    ['12 500', 12500],
    ['  7  ', 7],
    ['1 2 3', 123],
  ])('%j is %f', (text, value) => {
    expect(readNumber(text)).toBeCloseTo(value, 12);
  });

  it.each(['', '   ', 'abc', 'pi', '12 m', '1/0', '0/0', '2E3', '2e', 'e3', '1,2,3', 'sqrt(4)', '2 +'])(
    '%j is not a number',
    (text) => {
      expect(readNumber(text)).toBeUndefined();
    },
  );
});

describe('closeTo', () => {
  it.each([
    [20.2, 20, true],
    [20.21, 20, false],
    [-20.2, -20, true],
    [1e-9, 0, true],
    [1.1e-9, 0, false],
  ])('closeTo(%f, %f) is %s', (x, target, expected) => {
    expect(closeTo(x, target)).toBe(expected);
  });
});

describe('checkNumeric', () => {
  const transformare = (factor: string, direction: string): Verdict => ({
    stare: 'gresit',
    greseala: 'transformare',
    diagnostic: `Rezultatul e de ${factor} ori ${direction} decât cel corect: verifică transformarea unităților.`,
  });

  it.each<[string, string, Verdict]>([
    ['20', 'm/s', { stare: 'corect' }],
    ['20,15', 'm/s', { stare: 'corect' }],
    [' 20 ', ' m/s ', { stare: 'corect' }],
    ['20,3', 'm/s', { stare: 'gresit', greseala: 'valoare' }],
    ['72', 'km/h', { stare: 'corect', echivalenta: '72 km/h = 20 m/s' }],
    ['0,02', 'km/s', { stare: 'corect', echivalenta: '0,02 km/s = 20 m/s' }],
    ['20', 'm·s^-1', { stare: 'corect' }],
    ['20000', 'm/s', transformare('1000', 'mai mare')],
    ['0,02', 'm/s', transformare('1000', 'mai mic')],
    ['2000', 'm/s', transformare('100', 'mai mare')],
    ['1200', 'm/s', transformare('60', 'mai mare')],
    ['72', 'm/s', transformare('3,6', 'mai mare')],
    ['5,56', 'm/s', transformare('3,6', 'mai mic')],
    ['-20', 'm/s', { stare: 'gresit', greseala: 'semn', diagnostic: 'Valoarea e bună, dar semnul e greșit.' }],
    [
      '20',
      's',
      { stare: 'gresit', greseala: 'unitate', diagnostic: '„s” măsoară un timp, dar aici se cere o viteză.' },
    ],
    [
      '20',
      ' km ',
      { stare: 'gresit', greseala: 'unitate', diagnostic: '„km” măsoară o lungime, dar aici se cere o viteză.' },
    ],
    ['20', '', { stare: 'invalid', mesaj: 'Scrie și unitatea de măsură.' }],
    ['20', ' mps ', { stare: 'invalid', mesaj: 'Nu recunosc unitatea „mps”. Exemple: m, km/h, m/s.' }],
    ['abc', 'm/s', { stare: 'invalid', mesaj: 'Scrie un număr, de exemplu 12,5.' }],
    ['', '', { stare: 'invalid', mesaj: 'Scrie un număr, de exemplu 12,5.' }],
  ])('expected 20 m/s: %j %j gives %j', (answer, unit, verdict) => {
    expect(checkNumeric(20, 'm/s', answer, unit)).toEqual(verdict);
  });

  it.each<[number, string, string, string, Verdict]>([
    [5, '', '5', '', { stare: 'corect' }],
    [
      5,
      '',
      '5',
      'm',
      {
        stare: 'gresit',
        greseala: 'unitate',
        diagnostic: '„m” măsoară o lungime, dar aici se cere un număr fără unitate.',
      },
    ],
    [0, 'm', '0', 'm', { stare: 'corect' }],
    [0, 'm', '0,0000000001', 'm', { stare: 'corect' }],
    [0, 'm', '0,001', 'm', { stare: 'gresit', greseala: 'valoare' }],
    [0, 'm', '-0,001', 'm', { stare: 'gresit', greseala: 'valoare' }],
    [1.5, 'l', '1,5', 'dm³', { stare: 'corect' }],
    [1.5, 'l', '1500', 'cm³', { stare: 'corect', echivalenta: '1500 cm³ = 1,5 l' }],
    [20, '°C', '20', 'K', { stare: 'corect' }],
    [2, 'ohm', '2', 'Ω', { stare: 'corect' }],
  ])('expected %f %j: %j %j gives %j', (expected, expectedUnit, answer, unit, verdict) => {
    expect(checkNumeric(expected, expectedUnit, answer, unit)).toEqual(verdict);
  });

  it('lets an author’s typical mistake win over the automatic diagnoses, first match first', () => {
    const typical = [
      { valoare: 7, diagnostic: 'Ai adunat.' },
      { valoare: 20000, diagnostic: 'Ai lăsat kilometrii.' },
      { valoare: 20000, diagnostic: 'Al doilea.' },
      { valoare: -20, diagnostic: 'Ai scăzut invers.' },
    ];
    expect(checkNumeric(20, 'm/s', '20', 'km/s', typical)).toEqual({
      stare: 'gresit',
      greseala: 'tipica',
      diagnostic: 'Ai lăsat kilometrii.',
    });
    expect(checkNumeric(20, 'm/s', '-20', 'm/s', typical)).toEqual({
      stare: 'gresit',
      greseala: 'tipica',
      diagnostic: 'Ai scăzut invers.',
    });
    // A right value beats a typical mistake that happens to be close.
    expect(checkNumeric(20, 'm/s', '20', 'm/s', [{ valoare: 20.1, diagnostic: 'x' }])).toEqual({ stare: 'corect' });
    // With expected 0 only the typical mistakes are diagnosed.
    expect(checkNumeric(0, 'm', '3', 'm', [{ valoare: 3, diagnostic: 'Ai uitat.' }]).stare).toBe('gresit');
  });
});

describe('typicalMistakes', () => {
  it('evaluates each foreseen answer with the parameters on screen', () => {
    const exercise = {
      greseli: [
        { raspuns: 'v*t', diagnostic: 'Ai uitat să transformi.' },
        { raspuns: 'v/t', diagnostic: 'Ai împărțit.' },
      ],
    };
    expect(typicalMistakes(exercise, { v: 72, t: 2 })).toEqual([
      { valoare: 144, diagnostic: 'Ai uitat să transformi.' },
      { valoare: 36, diagnostic: 'Ai împărțit.' },
    ]);
    expect(typicalMistakes({}, {})).toEqual([]);
    expect(() => typicalMistakes({ greseli: [{ raspuns: 'x', diagnostic: '' }] }, {})).toThrow(
      'Variabilă necunoscută „x”.',
    );
  });
});

describe('the other checkers', () => {
  const grila = { corect: 1, diagnostic: { '2': 'Ai confundat masa cu greutatea.' } };

  it.each<[number, Verdict]>([
    [1, { stare: 'corect' }],
    [2, { stare: 'gresit', greseala: 'varianta-2', diagnostic: 'Ai confundat masa cu greutatea.' }],
    [0, { stare: 'gresit', greseala: 'varianta-0' }],
  ])('checkChoice(%i) gives %j', (chosen, verdict) => {
    expect(checkChoice(grila, chosen)).toEqual(verdict);
    expect(checkChoice({ corect: 1 }, chosen).stare).toBe(verdict.stare);
  });

  it.each<[boolean, number, Verdict, Verdict]>([
    [false, 1, { stare: 'corect' }, { stare: 'corect' }],
    [
      false,
      0,
      { stare: 'corect' },
      {
        stare: 'gresit',
        greseala: 'justificare',
        diagnostic: 'Ai ales bine dacă e adevărat sau fals, dar justificarea nu e cea potrivită.',
      },
    ],
    [true, 1, { stare: 'gresit', greseala: 'adevarat-fals' }, { stare: 'gresit', greseala: 'adevarat-fals' }],
    [true, 0, { stare: 'gresit', greseala: 'adevarat-fals' }, { stare: 'gresit', greseala: 'adevarat-fals' }],
  ])('true/false: %s with justification %i', (chosen, justification, first, withReason) => {
    const exercise = { corect: false, justificare: 1 };
    expect(checkTrueFalse(exercise, chosen)).toEqual(first);
    expect(checkTrueFalseWithReason(exercise, chosen, justification)).toEqual(withReason);
  });

  it('checkMistakeLine names the chosen line', () => {
    expect(checkMistakeLine({ pas_gresit: 2 }, 2)).toEqual({ stare: 'corect' });
    expect(checkMistakeLine({ pas_gresit: 2 }, 0)).toEqual({ stare: 'gresit', greseala: 'pas-0' });
  });
});

import { describe, expect, it } from 'vitest';
import { answerGuard, checkAnswerLeak, extractNumbers, plainDecimal } from './guard';
import type { AnswerGuard } from './context';

describe('extractNumbers', () => {
  it.each<[string, number[]]>([
    ['v = 45 km/h', [45]],
    ['2,5 și 2{,}5 și 2.5', [2.5, 2.5, 2.5]],
    ['t_1 = 3 s, t_{12} = 4 s', [3, 4]],
    ['x^2 + 10^{3}', [1000]],
    ['10^{-1}', [0.1]],
    ['2,5 · 10^3 m, 4 \\times 10^{-2} s, 3*10^{8} m/s', [2500, 0.04, 300000000]],
    ['10^23 (an exponent without braces is one digit)', [100, 3]],
    ['-4 m și 3-2 (a minus right after a digit is a dash)', [-4, 3, 2]],
    ['v2, a1, m_3, h.5, 1,5,6 (after a letter, "." or ",")', [1.5]],
    ['1, 2, 3', [1, 2, 3]],
    ['$4{,}5 \\cdot 10^{1}$', [45]],
    ['fără numere', []],
  ])('%s', (text, numbers) => {
    expect(extractNumbers(text)).toEqual(numbers);
  });
});

const guard = (over: Partial<AnswerGuard> = {}): AnswerGuard => ({
  final: [45],
  permise: [90, 2],
  poateDaRezultatul: false,
  ...over,
});

const RESULT = { ok: false, motiv: 'a dat rezultatul final' };
const foreign = (n: string) => ({ ok: false, motiv: `a folosit numărul ${n}, care nu apare în problemă` });
const OK = { ok: true };

describe('checkAnswerLeak', () => {
  it.each<[string, string, AnswerGuard, object]>([
    ['the result after "="', 'Deci v = 45 km/h.', guard(), RESULT],
    ['the result in TeX after "= $"', 'Obții $v =$ $45\\ \\text{km/h}$', guard(), RESULT],
    ['the result alone, above 12', 'Viteza este 45 de kilometri pe oră.', guard(), RESULT],
    ['within 0.5 %', 'Ajungi cam la 45,2 km/h.', guard(), RESULT],
    [
      "the statement's numbers and allowed factors",
      'Împarte 90 km la 2 h; 1 h are 3600 s, iar 3,6 e factorul.',
      guard(),
      OK,
    ],
    ['after the solution is shown', 'Da: v = 45 km/h.', guard({ poateDaRezultatul: true }), OK],
    ['a result the statement already shows', 'v = 90 / 2', guard({ final: [90] }), OK],
    ['8 below the magnitude rule', 'Ai 8 bucăți.', guard({ final: [8], permise: [16, 2] }), OK],
    ['8 after "="', 'Deci n = 8.', guard({ final: [8], permise: [16, 2] }), RESULT],
    ['a subscript is no number', 'Ai t_1 = 3 s.', guard({ final: [45], permise: [3] }), OK],
    ['2,5 read as 2.5', 'Pornește de la 2,5 m.', guard({ final: [45], permise: [2.5] }), OK],
    ['2{,}5 read as 2.5', 'Pornește de la $2{,}5$ m.', guard({ final: [45], permise: [2.5] }), OK],
    ['a foreign number', 'Încearcă cu 17 km.', guard(), foreign('17')],
    ['a foreign decimal, with a point', 'Încearcă cu 0,25 h.', guard(), foreign('0.25')],
    ['signs ignored', 'Scade -90 din 0.', guard(), OK],
    ['a change of prefix as a power of ten', 'Știi că 1 m³ = 10^6 cm³ și 1 g = 10^{-3} kg.', guard(), OK],
    ['a result that is a power of ten', 'Obții $10^{3}$ m.', guard({ final: [1000], permise: [1] }), RESULT],
    [
      'the result as a power of ten',
      'Obții $2{,}5 \\cdot 10^{3}$ m.',
      guard({ final: [2500], permise: [5, 500] }),
      RESULT,
    ],
  ])('%s', (_, text, g, expected) => {
    expect(checkAnswerLeak(text, g)).toEqual(expected);
  });

  it('checks every result value, and a foreign number after the results', () => {
    const steps = guard({ final: [20, 45], permise: [90, 2] });
    expect(checkAnswerLeak('Primul pas dă 20 m/s.', steps)).toEqual(RESULT);
    expect(checkAnswerLeak('Folosește 90 și 2, nu 33.', steps)).toEqual(foreign('33'));
  });

  it('writes large and small numbers plainly', () => {
    expect(plainDecimal(1e21)).toBe('1000000000000000000000');
    expect(plainDecimal(1.5e-7)).toBe('0.00000015');
    expect(plainDecimal(-2.5)).toBe('-2.5');
  });
});

describe('answerGuard', () => {
  it('allows what the pupil has seen and the solution but its result', () => {
    const g = answerGuard({
      enunt: 'Un tren parcurge 90 km în 2 h.',
      indicii: ['Împarte la 2,5.'],
      incercari: ['40 km/h (greșit)'],
      rezolvare: 'v = 90 / 2 = 45 km/h, adică 12,5 m/s; 45,1 e tot rezultatul',
      final: [45],
      poateDaRezultatul: false,
    });
    expect(g.permise.sort((a, b) => a - b)).toEqual([2, 2.5, 12.5, 40, 90]);
    expect(g.final).toEqual([45]);
  });

  it('allows a power of ten the pupil has seen, said plainly or with its coefficient', () => {
    const g = answerGuard({
      enunt: 'Un cub de oțel ($\\rho = 7{,}8 \\cdot 10^{3}\\ \\text{kg/m}^3$) are latura de 20 cm.',
      indicii: [],
      incercari: [],
      rezolvare: 'm = \\rho V = 62{,}4 kg',
      final: [62.4],
      poateDaRezultatul: false,
    });
    expect(checkAnswerLeak('Densitatea este 7800 kg/m³, adică 7,8 · 10^3 kg/m³; 7,8 e coeficientul.', g)).toEqual(OK);
    expect(checkAnswerLeak('Masa iese 62,4 kg.', g)).toEqual(RESULT);
  });
});

import { describe, expect, it } from 'vitest';
import { chooseParameters } from './parameters';
import { RandomSource } from './random';

const seeds = Array.from({ length: 300 }, (_, i) => i * 7919 + 1);

function drawnValues(range: string): number[] {
  const values = new Set(seeds.map((seed) => chooseParameters({ id: 'e', parametri: { x: range } }, seed).x));
  return [...values].sort((a, b) => a - b);
}

describe('chooseParameters', () => {
  it.each([
    ['10..20 pas 5', [10, 15, 20]],
    ['0,5..2 pas 0,5', [0.5, 1, 1.5, 2]],
    ['1..3', [1, 2, 3]],
    ['0.1..0.3 pas 0.1', [0.1, 0.2, 0.3]],
    ['-3..-1', [-3, -2, -1]],
    ['  2 .. 6   pas  2 ', [2, 4, 6]],
    ['0..1 pas 0,3', [0, 0.3, 0.6, 0.9]],
    ['4..4', [4]],
    ['1..2 pas 5', [1]],
  ])('%j yields exactly %j', (range, expected) => {
    expect(drawnValues(range)).toEqual(expected);
  });

  it('gives the same parameters for the same seed, and draws one number per parameter per try', () => {
    const exercise = { id: 'e', parametri: { a: '1..10', b: '1..10' }, conditie: 'a > b + 3' };
    const first = chooseParameters(exercise, 12345);
    expect(chooseParameters(exercise, 12345)).toEqual(first);
    expect(first.a > first.b + 3).toBe(true);

    // Replay the same generator by hand: tries consume (a, b) pairs until the condition holds.
    const draw = RandomSource(12345);
    let a = 0;
    let b = 0;
    do {
      a = 1 + Math.floor(draw() * 10);
      b = 1 + Math.floor(draw() * 10);
    } while (!(a > b + 3));
    expect(first).toEqual({ a, b });
  });

  it('retries until the condition holds, for every seed', () => {
    const exercise = { id: 'e', parametri: { a: '1..5', b: '1..5' }, conditie: 'a > b' };
    for (const seed of seeds) {
      const { a, b } = chooseParameters(exercise, seed);
      expect(a).toBeGreaterThan(b);
    }
  });

  it.each([
    ['a > 10', 'a > 10'],
    ['sqrt(-a)', 'sqrt(-a)'],
  ])('gives up after 500 tries when %j can never hold', (conditie) => {
    expect(() => chooseParameters({ id: 'e7', parametri: { a: '1..3' }, conditie }, 1)).toThrow(
      `Exercițiul „e7”: condiția „${conditie}” nu poate fi îndeplinită cu parametrii dați.`,
    );
  });

  it('tries exactly 500 times', () => {
    // Seeds found separately: with a in 1..1000, a == 1 first happens on try 500 for seed 1108
    // and on try 501 for seed 1702.
    const exercise = { id: 'e', parametri: { a: '1..1000' }, conditie: 'a == 1' };
    expect(chooseParameters(exercise, 1108)).toEqual({ a: 1 });
    expect(() => chooseParameters(exercise, 1702)).toThrow('nu poate fi îndeplinită');
  });

  it.each([
    ['the answer', { raspuns: 'd/(a - b)' }],
    ['a given', { raspuns: '1', date: [{ simbol: 'x', valoare: 'sqrt(a - b - 1)', unitate: 'm' }] }],
    ['a step', { pasi: [{ cerinta: 'c', raspuns: '1/(a - b)', unitate: '' }] }],
    ['a typical mistake', { raspuns: '1', greseli: [{ raspuns: 'd/(b - a)', diagnostic: 'x' }] }],
  ])('redraws when %s has no finite value', (_what, fields) => {
    const exercise = { id: 'e', parametri: { a: '1..3', b: '1..3', d: '1..2' }, conditie: 'a >= b', ...fields };
    for (const seed of seeds) {
      const { a, b } = chooseParameters(exercise, seed);
      expect(a).toBeGreaterThan(b);
    }
  });

  it('counts a draw without finite values as failed, up to the 500 tries', () => {
    const never = { id: 'e8', parametri: { a: '1..3' }, conditie: 'a > 0', raspuns: '1/(a - a)' };
    expect(() => chooseParameters(never, 1)).toThrow(
      'Exercițiul „e8”: condiția „a > 0” nu poate fi îndeplinită cu parametrii dați.',
    );
    const noCondition = { id: 'e9', parametri: { a: '1..3' }, raspuns: 'sqrt(-a)' };
    expect(() => chooseParameters(noCondition, 1)).toThrow(
      'Exercițiul „e9”: cu parametrii dați, răspunsul nu se poate calcula.',
    );
    // Plain texts of other kinds (the lines of a find-the-mistake exercise) are not expressions.
    expect(chooseParameters({ id: 'e', parametri: { a: '2..2' }, pasi: ['v = d/t', 'v = 5'] }, 1)).toEqual({ a: 2 });
  });

  it('returns the empty map without evaluating the condition when there are no parameters', () => {
    expect(chooseParameters({ id: 'e', conditie: 'necunoscut > 0' }, 1)).toEqual({});
    expect(chooseParameters({ id: 'e', parametri: {}, conditie: '(' }, 1)).toEqual({});
  });

  it('lets an error of the condition itself reach the caller', () => {
    expect(() => chooseParameters({ id: 'e', parametri: { a: '1..3' }, conditie: 'b > 0' }, 1)).toThrow(
      'Variabilă necunoscută „b”.',
    );
  });

  it.each([
    ['1-5', 'trebuie scris „a..b” sau „a..b pas p”, nu „1-5”.'],
    [5, 'trebuie scris „a..b” sau „a..b pas p”, nu „5”.'],
    ['1..5 pas -1', 'trebuie scris „a..b” sau „a..b pas p”, nu „1..5 pas -1”.'],
    ['1.2.3..5', 'trebuie scris „a..b” sau „a..b pas p”, nu „1.2.3..5”.'],
    ['a..b', 'trebuie scris „a..b” sau „a..b pas p”, nu „a..b”.'],
    ['1..5 pas 0', 'trebuie să aibă un pas mai mare decât 0, nu „1..5 pas 0”.'],
    ['5..1', 'trebuie să aibă limita de jos cel mult egală cu cea de sus, nu „5..1”.'],
  ])('refuses the range %j', (range, problem) => {
    expect(() => chooseParameters({ id: 'e3', parametri: { v: '1..2', m: range } }, 1)).toThrow(
      `Exercițiul „e3”: parametrul „m” ${problem}`,
    );
  });
});

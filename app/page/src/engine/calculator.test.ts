import { describe, expect, it } from 'vitest';
import {
  calculate,
  calculatorLineAfterEquals,
  clampPanelOffset,
  formatCalculatorResult,
  normaliseCalculation,
} from './calculator';

describe('normaliseCalculation', () => {
  it.each([
    ['3 × 4 · 2', '3 * 4 * 2'],
    ['8 ÷ 2 : 2', '8 / 2 / 2'],
    ['5 − 2', '5 - 2'],
    ['1,5+0,25', '1.5+0.25'],
    // the keys' forms of square root and square
    ['√(9', 'sqrt(9)'],
    ['√(√(16', 'sqrt(sqrt(16))'],
    ['3²', '3^2'],
    ['(1+2)²', '(1+2)^2'],
    // implied multiplication
    ['2π', '2*pi'],
    ['2√(9)', '2*sqrt(9)'],
    ['2(3+1)', '2*(3+1)'],
    ['(1+1)(2+2)', '(1+1)*(2+2)'],
    ['(1+1)3', '(1+1)*3'],
    ['(2)π', '(2)*pi'],
    // missing parentheses closed at the end; surplus ones left for the evaluator to refuse
    ['(2+3', '(2+3)'],
    ['((1+2)×(3', '((1+2)*(3))'],
    ['2+3)', '2+3)'],
    // a number in exponent form stays one number
    ['1,2089258196146292e+24', '1.2089258196146292e+24'],
    ['2e3', '2e3'],
  ])('%s → %s', (line, expected) => {
    expect(normaliseCalculation(line)).toBe(expected);
  });
});

describe('formatCalculatorResult', () => {
  it.each([
    [2 ** 80, '1,20892582 · 10^24'],
    [1.5e21, '1,5 · 10^21'],
    [1e-7, '1 · 10^-7'],
    [-0, '0'],
    [1 / 3, '0,3333333333'],
    [2 / 3, '0,6666666667'],
    [-12.5, '-12,5'],
    [123456789012, '123456789000'],
    [0.1 + 0.2, '0,3'],
  ])('%d → %s', (value, expected) => {
    expect(formatCalculatorResult(value)).toBe(expected);
  });
});

describe('the calculator line', () => {
  it.each([
    ['2^80', 2 ** 80],
    ['√(9', 3],
    ['3²+4²', 25],
    ['2π', 2 * Math.PI],
    ['2(3+1', 8],
    ['7 ÷ 2', 3.5],
    ['0 × −1', -0],
    ['1,2089258196146292e+24', 2 ** 80],
    ['sin(30)', 0.5],
  ])('%s evaluates', (line, expected) => {
    expect(calculate(line)).toBe(expected);
  });

  it.each([[''], ['   '], ['2+'], ['1÷0'], ['√(−1'], ['2+3)'], ['abc'], ['2,,3']])('%j has no result', (line) => {
    expect(calculate(line)).toBeNull();
  });

  it('"=" on 2^80 keeps every digit, and the line reads back to the same value', () => {
    const value = calculate('2^80')!;
    const line = calculatorLineAfterEquals(value);
    expect(line).toBe('1,2089258196146292e+24');
    expect(formatCalculatorResult(calculate(line)!)).toBe('1,20892582 · 10^24');
  });

  it.each([
    [7 / 2, '3,5'],
    [-0, '0'],
    [1 / 3, '0,3333333333'],
    [1e-7, '1e-7'],
  ])('"=" on %d leaves %s', (value, expected) => {
    expect(calculatorLineAfterEquals(value)).toBe(expected);
  });
});

describe('clampPanelOffset', () => {
  const room = { sheetWidth: 800, sheetHeight: 600, panelWidth: 264, panelHeight: 376 };
  it.each([
    [-100, 50, [-100, 50]],
    [30, -20, [0, 0]],
    [-900, 900, [-512, 200]],
  ])('(%d, %d) → %j', (dx, dy, expected) => {
    expect(clampPanelOffset(dx, dy, room)).toEqual(expected);
  });

  it('stays put on a sheet smaller than the panel', () => {
    expect(clampPanelOffset(-50, 50, { ...room, sheetWidth: 200, sheetHeight: 300 })).toEqual([0, 0]);
  });
});

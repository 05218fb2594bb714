import { describe, expect, it } from 'vitest';
import { trueFalseAnswerText } from './adevarat-fals';
import { mistakeLineAnswerText } from './gaseste-greseala';
import { choiceAnswerText } from './grila';
import { numericAnswerText } from './numeric';
import { stepAnswerText } from './pas-cu-pas';

describe('answer texts', () => {
  it.each([
    [numericAnswerText('12,5', 'm/s'), '12,5 m/s'],
    [numericAnswerText('5', ''), '5'],
    [stepAnswerText(1, '3', ''), 'pasul 2: 3'],
    [stepAnswerText(0, '3', 'km'), 'pasul 1: 3 km'],
    [choiceAnswerText(0), 'a'],
    [choiceAnswerText(2), 'c'],
    [mistakeLineAnswerText(3), 'pasul 4'],
    [trueFalseAnswerText(false), 'F'],
    [trueFalseAnswerText(true, 1), 'A, b'],
  ])('%j', (text, expected) => {
    expect(text).toBe(expected);
  });
});

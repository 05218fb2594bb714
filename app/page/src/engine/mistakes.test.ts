import { describe, expect, it } from 'vitest';
import { MISTAKE_CATEGORIES, MISTAKE_CATEGORY_LABELS, mistakeCategory } from './mistakes';

describe('mistakeCategory', () => {
  it.each([
    ['unitate', 'unitati'],
    ['transformare', 'transformari'],
    ['semn', 'semn'],
    ['tipica', 'tipica'],
    ['valoare', 'calcul'],
    ['varianta-2', 'rationament'],
    ['adevarat-fals', 'rationament'],
    ['justificare', 'rationament'],
    ['pas-0', 'rationament'],
    ['constructor', 'rationament'],
    ['', undefined],
    [null, undefined],
    [undefined, undefined],
  ])('%j falls in %j', (code, category) => {
    expect(mistakeCategory(code)).toBe(category);
  });

  it('lists the six categories in order with their labels', () => {
    expect(MISTAKE_CATEGORIES.map((c) => MISTAKE_CATEGORY_LABELS[c])).toEqual([
      'Unități',
      'Transformări',
      'Semn',
      'Greșeli tipice',
      'Calcul',
      'Raționament',
    ]);
  });
});

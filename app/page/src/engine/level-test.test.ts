import { describe, expect, it } from 'vitest';
import type { Exercise } from './exercise-set';
import type { CourseExercise } from './session';
import { evaluateLevelTest, readLevelTestResult, selectLevelTest } from './level-test';

const ex = (setId: string, id: string, nivel: string, notiuni: string[]): CourseExercise => ({
  setId,
  ex: { id, nivel, notiuni } as Exercise,
});

describe('selectLevelTest', () => {
  it('prefers mediu, greu, usor, olimpiada and lets one exercise cover several notions', () => {
    const course = [
      ex('c/a', 'e1', 'usor', ['x']),
      ex('c/a', 'e2', 'olimpiada', ['x']),
      ex('c/a', 'e3', 'greu', ['x', 'y']),
      ex('c/b', 'e4', 'mediu', ['y', 'z']),
      ex('c/b', 'e5', 'mediu', ['y']),
      ex('c/b', 'e6', 'usor', ['w']),
    ];
    const chosen = selectLevelTest(['x', 'y', 'z', 'w', 'nimic'], course).map((c) => `${c.setId}/${c.ex.id}`);
    // x → greu e3 (no mediu), y is covered by e3, z → e4, w → the only one, "nimic" has none.
    expect(chosen).toEqual(['c/a/e3', 'c/b/e4', 'c/b/e6']);
  });

  it('keeps the loading order between exercises of one level and never picks one twice', () => {
    const course = [ex('c/a', 'e1', 'mediu', ['x']), ex('c/b', 'e1', 'mediu', ['y']), ex('c/a', 'e2', 'mediu', ['x'])];
    expect(selectLevelTest(['x', 'y'], course).map((c) => `${c.setId}/${c.ex.id}`)).toEqual(['c/a/e1', 'c/b/e1']);
  });
});

describe('evaluateLevelTest', () => {
  const lessons = [
    { capitol: 'c', fisier: '01.md', titlu: 'Prima. Introducere', notiuni: ['x'] },
    { capitol: 'c', fisier: '02.md', titlu: 'A doua', notiuni: ['y', 'z'] },
  ];

  it('takes a notion failed anywhere out of the known ones and recommends its first lesson', () => {
    const exercises = [
      { id: 't/1', notiuni: ['x', 'y'] },
      { id: 't/2', notiuni: ['y', 'z'] },
    ];
    const results = new Map([
      ['t/1', 'trecut' as const],
      ['t/2', 'dupa-rezolvare' as const],
    ]);
    expect(evaluateLevelTest(exercises, results, lessons, '2026-03-09')).toEqual({
      zi: '2026-03-09',
      stiute: ['x'],
      deLucrat: ['y', 'z'],
      lectie: { capitol: 'c', fisier: '02.md', titlu: 'A doua' },
    });
  });

  it('recommends nothing when everything is known', () => {
    const result = evaluateLevelTest(
      [{ id: 't/1', notiuni: ['x'] }],
      new Map([['t/1', 'trecut' as const]]),
      lessons,
      '2026-03-09',
    );
    expect(result.deLucrat).toEqual([]);
    expect(result.lectie).toBeNull();
  });
});

describe('readLevelTestResult', () => {
  const stored = { zi: '2026-12-01', stiute: ['viteza'], deLucrat: [], lectie: null };
  it.each([
    ['a stored result', JSON.stringify(stored), stored],
    [
      'with its lesson',
      JSON.stringify({ ...stored, lectie: { capitol: 'c', fisier: 'f.md', titlu: 'T' } }),
      {
        ...stored,
        lectie: { capitol: 'c', fisier: 'f.md', titlu: 'T' },
      },
    ],
    ['nothing stored', null, null],
    ['an empty text', '', null],
    ['text that is not JSON', 'sarit', null],
    ['JSON of another shape', '[1, 2]', null],
    ['a notion that is not a text', JSON.stringify({ ...stored, stiute: [3] }), null],
    ['a lesson without its file', JSON.stringify({ ...stored, lectie: { capitol: 'c' } }), null],
  ])('%s', (_why, text, expected) => {
    expect(readLevelTestResult(text)).toEqual(expected);
  });
});

import { describe, expect, it } from 'vitest';
import { BLOCK_KINDS, LessonParseError, MARGIN_KINDS, parseLesson } from './lesson';

function parseError(text: string): LessonParseError {
  try {
    parseLesson(text);
  } catch (error) {
    if (error instanceof LessonParseError) return error;
    throw error;
  }
  throw new Error('expected a parse error');
}

const SAMPLE = [
  '# Mișcarea rectilinie',
  'Introducere cu $v = d/t$.',
  '',
  '::: definitie titlu="Viteza medie"',
  'Raportul dintre distanță și timp.',
  '',
  'A doua frază.',
  ':::',
  '',
  '   ',
  ':::exercitii id=set1',
  ':::',
  'Text final',
  ':::',
  'după',
].join('\n');

describe('parseLesson', () => {
  it('splits text runs and blocks in file order with their line numbers', () => {
    const lesson = parseLesson(SAMPLE);
    expect(lesson.titlu).toBe('Mișcarea rectilinie');
    expect(lesson.blocuri).toEqual([
      { tip: 'text', atribute: {}, continut: 'Introducere cu $v = d/t$.\n', linie: 2 },
      {
        tip: 'definitie',
        atribute: { titlu: 'Viteza medie' },
        continut: 'Raportul dintre distanță și timp.\n\nA doua frază.',
        linie: 4,
      },
      // the blank run between the two blocks vanishes; a lone ":::" outside a block is text
      { tip: 'exercitii', atribute: { id: 'set1' }, continut: '', linie: 11 },
      { tip: 'text', atribute: {}, continut: 'Text final\n:::\ndupă', linie: 13 },
    ]);
  });

  it('parses CRLF files exactly like LF files', () => {
    expect(parseLesson(SAMPLE.replace(/\n/g, '\r\n'))).toEqual(parseLesson(SAMPLE));
  });

  it.each([
    ['::: exemplu titlu="Un tren" id=t1 extra', 'exemplu', { titlu: 'Un tren', id: 't1' }],
    [':::definitie', 'definitie', {}],
    ['  :::  nota   titlu=a titlu="b c"', 'nota', { titlu: 'b c' }],
    [':::figura src=a.png legenda="" =x loc=margine', 'figura', { src: 'a.png', legenda: '', loc: 'margine' }],
    [':::grafic titlu="cu „ghilimele” noi" x=t', 'grafic', { titlu: 'cu „ghilimele” noi', x: 't' }],
  ])('reads the opening line %j', (opening, tip, atribute) => {
    const lesson = parseLesson(`# T\n${opening}\nx\n:::`);
    expect(lesson.blocuri).toEqual([{ tip, atribute, continut: 'x', linie: 2 }]);
  });

  it.each([
    ['## Mișcarea\ntext', 1, 'lecția trebuie să înceapă cu „# Titlu”.'],
    [' # Mișcarea', 1, 'lecția trebuie să înceapă cu „# Titlu”.'],
    ['#Mișcarea', 1, 'lecția trebuie să înceapă cu „# Titlu”.'],
    ['#   ', 1, 'lecția trebuie să înceapă cu „# Titlu”.'],
    ['', 1, 'lecția trebuie să înceapă cu „# Titlu”.'],
    ['# T\n\n::: Exemplu\n:::', 3, 'tip de bloc necunoscut „Exemplu”.'],
    ['# T\n1\n2\n3\n4\n5\n:::exemplu\nfără sfârșit\n', 7, 'blocul „exemplu” nu este închis cu „:::”.'],
    ['# T\n::: nota\na\n  :::retine\nb\n:::\n:::', 4, 'un bloc nu poate începe în interiorul altui bloc.'],
    ['# T\n::: nota\n::: Necunoscut\n:::', 3, 'un bloc nu poate începe în interiorul altui bloc.'],
  ])('rejects %j at its line', (text, linie, problem) => {
    const error = parseError(text);
    expect(error.linie).toBe(linie);
    expect(error.message).toBe(`Rândul ${linie}: ${problem}`);
  });

  it('lists the kinds in their fixed order', () => {
    expect(BLOCK_KINDS).toHaveLength(19);
    expect(BLOCK_KINDS[0]).toBe('obiective');
    expect(BLOCK_KINDS[18]).toBe('istorie');
    expect(MARGIN_KINDS).toEqual(['stiati', 'nota', 'termeni', 'atentie', 'istorie']);
  });
});

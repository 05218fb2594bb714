import { describe, expect, it } from 'vitest';
import {
  DEFAULT_FIGURE_RATIO,
  annotationHit,
  eraseAnnotations,
  readAnnotations,
  stageSize,
  type AnnotationStroke,
} from './annotations';

describe('stageSize', () => {
  it.each([
    // limited by the width: 1024 − 48 = 976 wide
    [1024, 900, DEFAULT_FIGURE_RATIO, { latime: 976, inaltime: 618 }],
    // limited by the height: (700 − 150) × 600/380 = 868,4
    [1024, 700, DEFAULT_FIGURE_RATIO, { latime: 868, inaltime: 550 }],
    [1920, 1080, 4 / 3, { latime: 1240, inaltime: 930 }],
    [1920, 1080, 0.5, { latime: 465, inaltime: 930 }],
    // a window too small for any stage still gives one pixel
    [40, 100, 1, { latime: 1, inaltime: 1 }],
  ])('%d × %d at ratio %d → %j', (w, h, ratio, expected) => {
    expect(stageSize(w, h, ratio)).toEqual(expected);
  });
});

describe('the eraser on annotations', () => {
  const pen = (points: [number, number][], grosime = 6): AnnotationStroke => ({
    tip: 'creion',
    culoare: '#d62f2f',
    grosime,
    puncte: points.map(([x, y]) => [x, y, 0.5]),
  });
  const line: AnnotationStroke = { tip: 'linie', culoare: '#1c2733', grosime: 12, a: [0.1, 0.1], b: [0.5, 0.1] };
  const text: AnnotationStroke = { tip: 'text', culoare: '#1c2733', marime: 0.032, poz: [0.2, 0.3], text: 'abc' };

  it.each([
    // reach: 0.012 plus half of 6 thousandths
    [
      'a pen segment at its reach',
      pen([
        [0, 0],
        [0.2, 0],
      ]),
      [0.1, 0.015],
      true,
    ],
    [
      'a pen segment just beyond',
      pen([
        [0, 0],
        [0.2, 0],
      ]),
      [0.1, 0.0151],
      false,
    ],
    [
      'a highlighter past its end',
      {
        ...pen([
          [0, 0],
          [0.2, 0],
        ]),
        tip: 'marcator',
      },
      [0.214, 0],
      true,
    ],
    // a single point is reached within 0.012 whatever its thickness
    ['a dot within 0.012', pen([[0.5, 0.5]], 12), [0.5, 0.5119], true],
    ['a dot beyond 0.012', pen([[0.5, 0.5]], 12), [0.5, 0.5125], false],
    ['a line at its reach (0.012 + 0.006)', line, [0.3, 0.118], true],
    ['a line beyond', line, [0.3, 0.1185], false],
    // text box: 3 characters × 0.032 × 0.56 = 0.05376 wide, 0.032 high, 0.012 around
    ['a text at its right edge', text, [0.26576, 0.29], true],
    ['a text past its right edge', text, [0.2658, 0.29], false],
    ['a text above its top', text, [0.22, 0.255], false],
    ['a text under its baseline', text, [0.22, 0.312], true],
  ] as const)('%s', (_name, stroke, p, hit) => {
    expect(annotationHit(stroke as AnnotationStroke, [p[0], p[1]])).toBe(hit);
  });

  it('takes every stroke it touches and keeps the list when it touches none', () => {
    const strokes = [
      pen([
        [0, 0],
        [0.2, 0],
      ]),
      line,
      text,
    ];
    expect(eraseAnnotations(strokes, [0.9, 0.9])).toBe(strokes);
    expect(eraseAnnotations([...strokes, pen([[0.1, 0.005]])], [0.1, 0.01])).toEqual([line, text]);
  });
});

describe('readAnnotations', () => {
  it('reads stored strokes, and nothing as none', () => {
    const stored: AnnotationStroke[] = [
      { tip: 'creion', culoare: '#d62f2f', grosime: 6, puncte: [[0.1, 0.2, 0.5]] },
      { tip: 'text', culoare: '#1c2733', marime: 0.032, poz: [0.2, 0.3], text: 'F' },
    ];
    expect(readAnnotations(JSON.stringify(stored))).toEqual(stored);
    expect(readAnnotations(null)).toEqual([]);
    expect(readAnnotations('')).toEqual([]);
  });

  it.each([
    ['{nu e json', 'Desenul salvat pe această figură nu se poate citi.'],
    ['{"tip":"creion"}', 'Desenul salvat pe această figură are o formă necunoscută.'],
    ['[{"tip":"cerc","culoare":"#000","grosime":3,"a":[0,0],"b":[1,1]}]', /formă necunoscută/],
    ['[{"tip":"creion","culoare":"#000","grosime":3,"puncte":[[0,0]]}]', /formă necunoscută/],
  ])('refuses %s', (text, message) => {
    expect(() => readAnnotations(text)).toThrow(message);
  });
});

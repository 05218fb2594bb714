// The drawing board's pure parts: history, eraser geometry, export area, teacher offset, graph drags.
import { describe, expect, it } from 'vitest';
import type { BoardElement, GraphBoardElement } from './elements';
import {
  draggedPointX,
  eraseAt,
  eraserHits,
  exportArea,
  markedPointAt,
  markedPoints,
  takeTeacherElements,
  teacherOffset,
} from './geometry';
import { anuleaza, fa, reface, startHistory } from './history';

const pen = (...puncte: [number, number][]): BoardElement => ({
  tip: 'creion',
  culoare: '#1c2733',
  grosime: 4,
  puncte: puncte.map(([x, y]) => [x, y, 0.5]),
});

const graph: GraphBoardElement = {
  tip: 'grafic',
  culoare: '#1d5fa6',
  poz: [0, 0],
  latime: 420,
  inaltime: 280,
  nume: 'x',
  variabila: 't',
  expr: '5*t+20',
  xmin: 0,
  xmax: 10,
  puncte: [3, 7],
};

describe('board history', () => {
  it('starts a loaded list with nothing to undo and walks any depth back and forth', () => {
    const loaded = [pen([0, 0])];
    let h = startHistory(loaded);
    expect([h.poateAnula, h.poateReface]).toEqual([false, false]);
    expect(anuleaza(h)).toBe(h);
    const lists = Array.from({ length: 50 }, (_, i) => [pen([i, i])]);
    for (const list of lists) h = fa(h, list);
    for (let i = 49; i >= 0; i--) {
      expect(h.curent).toBe(lists[i]);
      h = anuleaza(h);
    }
    expect(h.curent).toBe(loaded);
    expect(h.poateAnula).toBe(false);
    expect(anuleaza(h).curent).toBe(loaded);
    h = reface(reface(h));
    expect(h.curent).toBe(lists[1]);
    // A new change forgets what was undone.
    h = fa(h, []);
    expect(h.poateReface).toBe(false);
    expect(reface(h)).toBe(h);
  });

  it('takes an eraser stroke across three strokes back in one undo', () => {
    const strokes = [pen([0, 0], [0, 100]), pen([50, 0], [50, 100]), pen([100, 0], [100, 100]), pen([0, 300])];
    let h = startHistory(strokes);
    let live = h.curent;
    for (let x = -10; x <= 110; x += 5) live = eraseAt(live, [x, 50], 1);
    expect(live).toHaveLength(1);
    h = fa(h, live);
    expect(anuleaza(h).curent).toEqual(strokes);
  });
});

describe('eraser hits at the edge of its radius', () => {
  // Radius at zoom 2: 8 / 2 = 4 units, plus half of grosime 4 where the element has one: 6.
  const s = 2;
  const shape = (tip: 'linie' | 'vector' | 'dreptunghi' | 'cerc'): BoardElement => ({
    tip,
    culoare: '#000',
    grosime: 4,
    a: [0, 0],
    b: [100, 40],
  });
  const text: BoardElement = { tip: 'text', culoare: '#000', marime: 20, poz: [0, 100], text: 'abcd' };
  it.each<[string, BoardElement, [number, number], [number, number]]>([
    ['pen segment', pen([0, 0], [100, 0]), [50, 6], [50, 6.01]],
    ['pen dot', pen([10, 10]), [16, 10], [16.01, 10]],
    ['highlighter', { ...(pen([0, 0], [100, 0]) as object), tip: 'marcator' } as BoardElement, [100, -6], [106.01, 0]],
    ['line', { tip: 'linie', culoare: '#000', grosime: 4, a: [0, 0], b: [100, 0] }, [-6, 0], [-6.01, 0]],
    ['vector', { tip: 'vector', culoare: '#000', grosime: 4, a: [0, 0], b: [0, 100] }, [6, 100], [0, 106.01]],
    ['rectangle edge, not its inside', shape('dreptunghi'), [50, 46], [50, 20]],
    ['rectangle right edge', shape('dreptunghi'), [94, 20], [93.99, 20]],
    // Half-axes 50 and 20: |ρ − 1| × 20 ≤ 6 on the axis through the centre.
    ['ellipse', shape('cerc'), [50, 45.99], [50, 46.01]],
    ['ellipse inner side', shape('cerc'), [50, 5.99], [50, 6.01]],
    // Box from (−4, 76) to (4 × 20 × 0.56 + 4, 104) = (48.8, 104).
    ['text', text, [48.8, 76], [48.81, 90]],
    ['text bottom', text, [0, 104], [0, 104.01]],
    ['graph box', graph, [420, 280], [420.01, 280]],
  ])('%s', (_name, element, inside, outside) => {
    expect(eraserHits(element, inside, s)).toBe(true);
    expect(eraserHits(element, outside, s)).toBe(false);
  });

  it('treats a flat ellipse as its segment', () => {
    const flat: BoardElement = { tip: 'cerc', culoare: '#000', grosime: 2, a: [0, 0], b: [100, 0] };
    expect(eraserHits(flat, [50, 0], 1)).toBe(true);
  });

  it('returns the same list when nothing is hit', () => {
    const list = [pen([0, 0])];
    expect(eraseAt(list, [500, 500], 1)).toBe(list);
  });
});

describe('export area', () => {
  it('frames a single dot at (100, 100) in 80 × 80 units centred on it', () => {
    expect(exportArea([pen([100, 100])])).toEqual({ x: 60, y: 60, width: 80, height: 80 });
    expect(exportArea([])).toBeNull();
  });

  it('measures text, graphs and shapes', () => {
    const list: BoardElement[] = [
      { tip: 'text', culoare: '#000', marime: 22, poz: [0, 0], text: 'ab' },
      { ...graph, poz: [-100, 50] },
      { tip: 'cerc', culoare: '#000', grosime: 2, a: [600, 10], b: [500, -30] },
    ];
    expect(exportArea(list)).toEqual({ x: -140, y: -70, width: 780, height: 440 });
  });
});

describe('teacher drawings', () => {
  const incoming: BoardElement[] = [{ tip: 'linie', culoare: '#d62f2f', grosime: 3, a: [0, 0], b: [10, 20] }];
  it.each<[string, BoardElement[], number]>([
    ['an empty board', [], 0],
    ['a board whose lowest point is at y = 95', [pen([0, 0], [5, 95])], 140],
    [
      'a text baseline at 92 (8 below it: 100)',
      [{ tip: 'text', culoare: '#000', marime: 22, poz: [0, 92], text: 'a' }],
      140,
    ],
    ['a graph reaching 281', [{ ...graph, poz: [0, 1] }], 340],
    [
      'a shape whose a is lower than b',
      [{ tip: 'dreptunghi', culoare: '#000', grosime: 2, a: [0, 60], b: [5, 0] }],
      100,
    ],
  ])('on %s', (_name, list, offset) => {
    expect(teacherOffset(list)).toBe(offset);
    const taken = takeTeacherElements(list, incoming, 470);
    expect(taken.list.slice(0, list.length)).toEqual(list);
    expect(taken.list.at(-1)).toEqual({ ...incoming[0], a: [0, offset], b: [10, 20 + offset] });
    expect(taken.view).toEqual({ s: 0.5, tx: 10, ty: -(offset - 10) * 0.5 });
  });

  it('keeps zoom 100% on a wide board', () => {
    expect(takeTeacherElements([], incoming, 1200).view).toEqual({ s: 1, tx: 10, ty: 10 });
  });
});

describe('graph marked points', () => {
  it.each([
    // Plot from 44 to 398 for t in [0, 10]: 35.4 units per unit of t.
    ['inside the range, snapped to tenths', 44 + 35.4 * 3.1234, 3.1],
    ['beyond xmax', 1000, 10],
    ['before xmin', -50, 0],
  ])('maps a drag %s', (_name, sheetX, x) => {
    expect(draggedPointX(graph, sheetX)).toBe(x);
  });

  it('grabs a marked point within 14 screen pixels, topmost graph first', () => {
    const [first] = markedPoints(graph);
    expect(first.y).toBe(35);
    const view = { s: 2, tx: 10, ty: 20 };
    const screen: [number, number] = [first.at[0] * 2 + 10 + 14, first.at[1] * 2 + 20];
    const list: BoardElement[] = [graph, pen([0, 0]), { ...graph }];
    expect(markedPointAt(list, screen, view)).toEqual({ element: 2, point: 0 });
    expect(markedPointAt(list, [screen[0] + 0.1, screen[1]], view)).toBeNull();
  });

  it('leaves out a marked point without a finite value', () => {
    expect(markedPoints({ ...graph, expr: '1/(t-3)' }).map((p) => p.x)).toEqual([7]);
  });
});

import { describe, expect, it } from 'vitest';
import { parseZoom, stepZoom, zoomKey, zoomPercentText } from './text-zoom';

describe('stored text zoom', () => {
  it.each([
    ['abc', 1],
    ['0', 1],
    ['-1', 1],
    ['', 1],
    [null, 1],
    ['Infinity', 1],
    ['3', 2.5],
    ['0.613', 0.61],
    ['0.2', 0.6],
    ['1.25', 1.25],
  ])('%s reads as %s', (stored, zoom) => {
    expect(parseZoom(stored)).toBe(zoom);
  });
});

describe('zoom ladder', () => {
  const climb = (from: number, direction: 1 | -1, steps: number) => {
    const seen: number[] = [];
    let z = from;
    for (let i = 0; i < steps; i++) seen.push((z = stepZoom(z, direction)));
    return seen;
  };

  it('goes up from 1 in tenths, then quarters from 1.5, stopping at 2.5', () => {
    expect(climb(1, 1, 10)).toEqual([1.1, 1.2, 1.3, 1.4, 1.5, 1.75, 2, 2.25, 2.5, 2.5]);
  });

  it('comes down from 2.5 onto the 0.05 grid and stops at 0.6', () => {
    expect(climb(2.5, -1, 15)).toEqual([
      2.25, 2, 1.75, 1.5, 1.25, 1.15, 1.05, 0.95, 0.85, 0.75, 0.65, 0.6, 0.6, 0.6, 0.6,
    ]);
  });

  it('maps Ctrl/Cmd keys and shows the percentage', () => {
    expect(zoomKey({ ctrlKey: true, metaKey: false, key: '=' })).toBe('sus');
    expect(zoomKey({ ctrlKey: false, metaKey: true, key: '+' })).toBe('sus');
    expect(zoomKey({ ctrlKey: true, metaKey: false, key: '-' })).toBe('jos');
    expect(zoomKey({ ctrlKey: true, metaKey: false, key: '0' })).toBe('reset');
    expect(zoomKey({ ctrlKey: false, metaKey: false, key: '+' })).toBeNull();
    expect(zoomPercentText(1.15)).toBe('Text 115%');
  });
});

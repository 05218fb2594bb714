// Reading a stored drawing and the debounced save.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createBoardSaver, parseBoard } from './board';

const dot = { tip: 'creion', culoare: '#1c2733', grosime: 4, puncte: [[1, 2, 0.5]] };

describe('stored drawing', () => {
  it.each([
    [null, []],
    ['', []],
    [JSON.stringify([dot]), [dot]],
  ])('reads %j', (text, list) => {
    expect(parseBoard(text)).toEqual(list);
  });

  it.each(['{"elemente":[]}', '[{"tip":"pata"}]', '[1]', 'not json'])('refuses %s', (text) => {
    expect(() => parseBoard(text)).toThrow();
  });
});

describe('board saver', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
  });
  afterEach(() => vi.useRealTimers());

  it('writes 600 ms after the last change, and at once on flush', async () => {
    const saver = createBoardSaver('s/e', () => undefined);
    saver.schedule([]);
    vi.advanceTimersByTime(500);
    saver.schedule([dot as never]);
    vi.advanceTimersByTime(599);
    await Promise.resolve();
    expect(localStorage.getItem('tabla:s/e')).toBeNull();
    vi.advanceTimersByTime(1);
    await vi.waitFor(() => expect(localStorage.getItem('tabla:s/e')).toBe(JSON.stringify([dot])));
    saver.schedule([]);
    saver.flush();
    await vi.waitFor(() => expect(localStorage.getItem('tabla:s/e')).toBe('[]'));
  });
});

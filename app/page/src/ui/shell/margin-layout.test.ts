import { describe, expect, it } from 'vitest';
import { usesMarginLayout } from './margin-layout';

describe('usesMarginLayout', () => {
  it.each([
    [1400, 1, true],
    [1100, 1, true],
    [1099, 1, false],
    // Zoomed text: the same window holds fewer CSS pixels.
    [1400, 1.25, true],
    [1400, 1.5, false],
    [1650, 1.5, true],
    [1920, 2, false],
    [2200, 2, true],
    [1920, 2.25, false],
    [1000, 0.9, true],
    [1400, 0, false],
  ])('%d px at zoom %d → %s', (width, zoom, wide) => {
    expect(usesMarginLayout(width, zoom)).toBe(wide);
  });
});

// The lesson view in Chromium on the development course: menu, formulas, figures, charts,
// zoom keys, both themes and an accessibility pass.
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { mkdtempSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, startHarness, type Harness } from './ui-harness.ts';

let harness: Harness;
const screenshots = mkdtempSync(path.join(os.tmpdir(), 'kovra-ui-shots-'));

beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/** Serious and critical axe-core findings on the page as it is now. */
async function seriousViolations(page: Page): Promise<string[]> {
  const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
  await page.addScriptTag({ path: axePath });
  const violations = (await page.evaluate(
    `axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations)`,
  )) as {
    id: string;
    impact: string;
    nodes: { target: string[] }[];
  }[];
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('lesson view', () => {
  it('navigates from the menu to a lesson with formulas, figures and a chart', async () => {
    const page = await openApp(harness);
    try {
      await page.getByRole('heading', { level: 1, name: 'Mărimi fizice și unități de măsură' }).waitFor();
      const menu = page.getByRole('navigation', { name: 'Cuprins' });
      await menu.getByRole('button', { name: /^2\.3/ }).click();
      const header = page.getByRole('group', { name: 'Lecția 2.3' });
      await header.waitFor();
      expect(await header.innerText()).toContain('Capitolul 2. Mișcarea mecanică');
      expect(await menu.getByRole('button', { name: /^2\.3/ }).getAttribute('aria-current')).toBe('page');
      expect(await page.locator('.pagina-lectie .katex').count()).toBeGreaterThan(3);
      await page.locator('.figura img').first().waitFor();
      expect(
        await page
          .locator('.figura img')
          .first()
          .evaluate((img: HTMLImageElement) => img.naturalWidth),
      ).toBeGreaterThan(0);
      expect(await page.locator('svg.grafic-desen polyline.serie').count()).toBeGreaterThan(0);
      const captions = await page.locator('.numar-figura').allInnerTexts();
      expect(captions.map((c) => c.trim())).toEqual(captions.map((_, i) => `Fig. ${i + 1}.`));
      await page.locator('.bloc-set .linie-scor').first().waitFor();
      expect(await seriousViolations(page)).toEqual([]);
    } finally {
      await page.close();
    }
  });

  it('zooms the text with the keyboard and stores the zoom', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.antet-lectie').waitFor();
      const layer = page.locator('.strat-continut');
      await page.keyboard.press('Control+Equal');
      await page.keyboard.press('Control+Equal');
      await page.getByRole('status').filter({ hasText: 'Text 120%' }).waitFor();
      expect(await layer.evaluate((e: HTMLElement) => e.style.zoom)).toBe('1.2');
      await page.keyboard.press('Control+Minus');
      expect(await layer.evaluate((e: HTMLElement) => e.style.zoom)).toBe('1.1');
      await page.waitForFunction(() => localStorage.getItem('zoom') === '1.1');
      await page.keyboard.press('Control+Digit0');
      expect(await layer.evaluate((e: HTMLElement) => e.style.zoom)).toBe('1');

      // The reading position, as a share of the content's height, survives a zoom step.
      const share = () =>
        page.evaluate(() => {
          const main = document.querySelector('.zona-principala')!;
          return main.scrollTop / main.scrollHeight;
        });
      await page.evaluate(() => {
        const main = document.querySelector('.zona-principala')!;
        main.scrollTop = main.scrollHeight * 0.4;
      });
      const before = await share();
      await page.keyboard.press('Control+Equal');
      await page.waitForFunction(() => (document.querySelector('.strat-continut') as HTMLElement).style.zoom === '1.1');
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      expect(Math.abs((await share()) - before)).toBeLessThan(0.01);
    } finally {
      await page.close();
    }
  });

  it('magnifies with Ctrl + wheel about the pointer and resets on another lesson', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.antet-lectie').waitFor();
      const layer = page.locator('.strat-lupa');
      await page.mouse.move(700, 400);
      await page.keyboard.down('Control');
      await page.mouse.wheel(0, -250);
      await page.keyboard.up('Control');
      await page.waitForFunction(() =>
        (document.querySelector('.strat-lupa') as HTMLElement).style.transform.includes('scale'),
      );
      const scale = await layer.evaluate((e: HTMLElement) => Number(/scale\(([\d.]+)\)/.exec(e.style.transform)![1]));
      expect(scale).toBeCloseTo(Math.E, 1);
      // The text zoom stays where it was: the browser's own zoom was suppressed.
      expect(await page.evaluate(() => window.devicePixelRatio)).toBe(1);
      await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: /^1\.2/ }).click();
      await page.waitForFunction(() => (document.querySelector('.strat-lupa') as HTMLElement).style.transform === '');
    } finally {
      await page.close();
    }
  });

  it('pinches with two fingers and snaps back with a double tap', async () => {
    const context = await harness.browser.newContext({ viewport: { width: 1400, height: 900 }, hasTouch: true });
    const page = await context.newPage();
    try {
      await page.goto(harness.origin + '/');
      await page.locator('.antet-lectie').waitFor();
      const cdp = await context.newCDPSession(page);
      const touch = (type: 'touchStart' | 'touchMove' | 'touchEnd', points: [number, number][]) =>
        cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
      const scale = () =>
        page.evaluate(() => {
          const match = /scale\(([\d.]+)\)/.exec(
            (document.querySelector('.strat-lupa') as HTMLElement).style.transform,
          );
          return match ? Number(match[1]) : 1;
        });
      await touch('touchStart', [
        [600, 400],
        [700, 400],
      ]);
      await touch('touchMove', [
        [550, 400],
        [750, 400],
      ]);
      await touch('touchEnd', []);
      expect(await scale()).toBeCloseTo(2, 1);
      for (let i = 0; i < 2; i++) {
        await touch('touchStart', [[650, 450]]);
        await touch('touchEnd', []);
      }
      await page.waitForFunction(() => (document.querySelector('.strat-lupa') as HTMLElement).style.transform === '');
    } finally {
      await context.close();
    }
  });

  it.each([
    ['', 'dark', 'rgb(21, 26, 33)'],
    ['?tema=luminoasa', 'light', 'rgb(255, 255, 255)'],
  ])('shows the %s theme', async (query, theme, background) => {
    const page = await openApp(harness, query);
    try {
      await page.locator('.antet-lectie').waitFor();
      await page.locator('.bloc-set .linie-scor').first().waitFor();
      expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe(theme);
      expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe(background);
      await page.screenshot({ path: path.join(screenshots, `lectie-${theme}.png`) });
      expect(await seriousViolations(page)).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

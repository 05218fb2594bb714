// The lesson's layout in Chromium on the development course: the margin column under text
// zoom, the level-test card, charts and captions, line length, and contrast in both themes.
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { mkdtempSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, startHarness, type Harness } from './ui-harness.ts';

let harness: Harness;
const screenshots = mkdtempSync(path.join(os.tmpdir(), 'kovra-ui-layout-'));

beforeAll(async () => {
  harness = await startHarness();
  console.log(`layout screenshots in ${screenshots}`);
});
afterAll(async () => {
  await harness?.close();
});

const THEMES = [
  ['', 'dark'],
  ['?tema=luminoasa', 'light'],
] as const;
const SIZES = [
  [1024, 700],
  [1920, 1080],
] as const;

async function openLesson(page: Page, number: RegExp) {
  await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: number }).click();
  await page.locator('.bloc-set .linie-scor').first().waitFor();
}

async function openAt(width: number, height: number, query: string, storage: Record<string, string> = {}) {
  const page = await openApp(harness, query, storage);
  await page.setViewportSize({ width, height });
  await page.locator('.antet-lectie').waitFor();
  await page.locator('.bloc-set .linie-scor').first().waitFor();
  return page;
}

/** Serious and critical axe-core findings, the colour-contrast rule included. */
async function seriousViolations(page: Page): Promise<string[]> {
  await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
  return (await page.evaluate(
    `axe.run(document, { resultTypes: ['violations'], rules: { 'color-contrast': { enabled: true } } })
      .then((r) => r.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ') + ' ' + (n.any[0]?.message ?? '')).join(', ')))`,
  )) as string[];
}

describe('text zoom and the margin column', () => {
  it.each([
    [1400, 900, '1', 'right'],
    [1400, 900, '1.5', 'none'],
    [1920, 1080, '1.5', 'none'],
    [1920, 1080, '2', 'none'],
    [1400, 900, '2', 'none'],
  ])('at %d×%d and zoom %s the margin notes float %s', async (width, height, zoom, float) => {
    for (const [query, theme] of THEMES) {
      const page = await openAt(width, height, query, { zoom });
      try {
        const note = page.locator('.coloana-lectie > .bloc-margine').first();
        await note.waitFor();
        expect(await note.evaluate((e) => getComputedStyle(e).float)).toBe(float);
        // Lines of text keep a readable length at every zoom: far more than one or two words.
        const paragraph = page.locator('.coloana-lectie > .text-bogat p').first();
        const words = await paragraph.evaluate((p) => {
          const size = parseFloat(getComputedStyle(p).fontSize);
          return p.getBoundingClientRect().width / (size * 0.5 * 6);
        });
        expect(words).toBeGreaterThan(8);
        await note.scrollIntoViewIfNeeded();
        await page.screenshot({ path: path.join(screenshots, `zoom-${zoom}-${width}-${theme}.png`) });
      } finally {
        await page.close();
      }
    }
  });
});

describe('lesson layout', () => {
  it.each(SIZES)('at %d×%d: card, recap, line length, charts and captions', async (width, height) => {
    for (const [query, theme] of THEMES) {
      const page = await openAt(width, height, query, { zoom: '1' });
      try {
        // The compact level-test card starts where the lesson's text starts and ends where it ends.
        const card = await page.locator('.pagina-lectie > .card-test').boundingBox();
        const column = await page.locator('.coloana-lectie').evaluate((e) => {
          const box = e.getBoundingClientRect();
          const style = getComputedStyle(e);
          return { left: box.left + parseFloat(style.paddingLeft), right: box.right - parseFloat(style.paddingRight) };
        });
        expect(card).not.toBeNull();
        expect(Math.abs(card!.x - column.left)).toBeLessThan(2);
        expect(Math.abs(card!.x + card!.width - column.right)).toBeLessThan(2);

        // No empty band before the summary, whatever floats beside the text.
        const gap = await page.locator('.bloc-recapitulare').evaluate((recap) => {
          const previous = recap.previousElementSibling!;
          return recap.getBoundingClientRect().top - previous.getBoundingClientRect().bottom;
        });
        expect(gap).toBeLessThan(60);

        // At most about 72 characters a line in the text column.
        const perLine = await page
          .locator('.coloana-lectie > .text-bogat p')
          .first()
          .evaluate((p) => {
            const probe = document.createElement('span');
            probe.style.whiteSpace = 'nowrap';
            probe.textContent = 'Viteza medie a unui corp este raportul dintre distanța parcursă și durata mișcării. ';
            p.appendChild(probe);
            const charWidth = probe.getBoundingClientRect().width / probe.textContent.length;
            probe.remove();
            return p.clientWidth / charWidth;
          });
        console.log(`per line ${width} ${theme}: ${perLine}`);
        expect(perLine).toBeLessThanOrEqual(75);
        await page.screenshot({ path: path.join(screenshots, `lectie-${width}-${theme}.png`), fullPage: false });

        // Every chart label inside its drawing (3.2's x axis is "V (cm³)"); on 2.3 captions aligned alike.
        const clippedLabels = () =>
          page.locator('svg.grafic-desen').evaluateAll((charts) =>
            charts.flatMap((svg) => {
              const frame = svg.getBoundingClientRect();
              return [...svg.querySelectorAll('text')]
                .filter((t) => {
                  const box = t.getBoundingClientRect();
                  return box.width > 0 && (box.left < frame.left - 0.5 || box.right > frame.right + 0.5);
                })
                .map((t) => t.textContent);
            }),
          );
        await openLesson(page, /^3\.2/);
        expect(await page.locator('svg.grafic-desen').count()).toBeGreaterThan(0);
        expect(await clippedLabels()).toEqual([]);
        await openLesson(page, /^2\.3/);
        expect(await clippedLabels()).toEqual([]);
        // The figure of the two cars and the chart of their meeting give A and B the same colours.
        if (theme === 'light') {
          const colours = await page.evaluate(async () => {
            const img = [...document.querySelectorAll<HTMLImageElement>('.figura img')].find((i) =>
              i.src.endsWith('grafic-x-t.svg'),
            )!;
            const svg = new DOMParser().parseFromString(await (await fetch(img.src)).text(), 'image/svg+xml');
            const probe = document.createElement('span');
            document.body.appendChild(probe);
            const rgb = (colour: string) => {
              probe.style.color = colour;
              return getComputedStyle(probe).color;
            };
            const figure = Object.fromEntries(
              [...svg.querySelectorAll('text')]
                .filter((t) => /^[AB]:/.test(t.textContent ?? ''))
                .map((t) => [t.textContent![0], rgb(t.getAttribute('fill')!)]),
            );
            const meeting = [...document.querySelectorAll('figure.grafic')].find((f) =>
              f.textContent?.includes('Întâlnirea mașinilor'),
            )!;
            const chart = Object.fromEntries(
              [...meeting.querySelectorAll('.legenda li')].map((li) => [
                li.textContent!.trim()[0],
                getComputedStyle(li.querySelector('.legenda-linie')!).backgroundColor,
              ]),
            );
            probe.remove();
            return { figure, chart };
          });
          expect(Object.keys(colours.figure).sort()).toEqual(['A', 'B']);
          expect(colours.figure).toEqual(colours.chart);
        }
        // "symbol = value unit" is never split across lines.
        const split = await page.locator('.coloana-lectie p .katex-html').evaluateAll((formulas) =>
          formulas
            .filter((f) => f.querySelectorAll(':scope > .base').length <= 4)
            .filter(
              (f) =>
                new Set([...f.querySelectorAll(':scope > .base')].map((b) => Math.round(b.getBoundingClientRect().top)))
                  .size > 1,
            )
            .map((f) => f.textContent),
        );
        expect(split).toEqual([]);
        const aligns = await page
          .locator('.coloana-lectie figcaption')
          .evaluateAll((captions) => [...new Set(captions.map((c) => getComputedStyle(c).textAlign))]);
        expect(aligns.length).toBeLessThanOrEqual(1);
        const chart = page.locator('.grafic').first();
        await chart.scrollIntoViewIfNeeded();
        await page.screenshot({ path: path.join(screenshots, `grafic-${width}-${theme}.png`) });
      } finally {
        await page.close();
      }
    }
  });

  it.each(THEMES)('passes axe-core with the colour-contrast rule (%s)', async (query) => {
    const page = await openAt(1400, 900, query);
    try {
      expect(await seriousViolations(page)).toEqual([]);
      await openLesson(page, /^2\.3/);
      expect(await seriousViolations(page)).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

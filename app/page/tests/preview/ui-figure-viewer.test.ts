// The figure viewer in Chromium on the development course: scribbling on a lesson image and on a
// chart, the strokes kept after closing, the stage following the window, a failed store reported,
// both themes with an accessibility pass; and the board's calculator by clicks and by typing.
import os from 'node:os';
import path from 'node:path';
import { mkdtempSync } from 'node:fs';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, seriousViolations, startHarness, type Harness } from './ui-harness.ts';

let harness: Harness;
const screenshots = mkdtempSync(path.join(os.tmpdir(), 'kovra-ui-figure-shots-'));

beforeAll(async () => {
  harness = await startHarness();
  // The first page has the dev server transform every module; on a busy machine that alone can
  // outlast a test's page load, so it happens here with the hook's longer limit.
  const page = await harness.browser.newPage();
  await page.goto(`${harness.origin}/`, { timeout: 110_000 });
  await page.getByRole('heading', { level: 1 }).first().waitFor({ timeout: 110_000 });
  await page.close();
});
afterAll(async () => {
  await harness?.close();
});

/** Opens lesson 2.3, which has photographs and a chart. */
async function openLesson(page: Page): Promise<void> {
  await page.getByRole('heading', { level: 1 }).first().waitFor();
  await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: /^2\.3/ }).click();
  await page.getByRole('group', { name: 'Lecția 2.3' }).waitFor();
  await page.locator('.figura img').first().waitFor();
}

const viewer = (page: Page) => page.getByRole('dialog', { name: 'Figură pe tot ecranul' });
const strokesOnScreen = (page: Page) => page.locator('svg.suprafata-adnotari > *').count();

/** A mouse stroke across the stage, through points given as fractions of its width and height. */
async function stroke(page: Page, stage: Locator, points: [number, number][]): Promise<void> {
  const box = (await stage.boundingBox())!;
  const at = ([fx, fy]: [number, number]) => [box.x + fx * box.width, box.y + fy * box.height] as const;
  await page.mouse.move(...at(points[0]));
  await page.mouse.down();
  for (const point of points.slice(1)) await page.mouse.move(...at(point), { steps: 4 });
  await page.mouse.up();
}

async function storedAnnotations(page: Page): Promise<Record<string, unknown[]>> {
  return page.evaluate(() =>
    Object.fromEntries(
      Object.keys(localStorage)
        .filter((key) => key.startsWith('adnotari:'))
        .map((key) => [key, JSON.parse(localStorage.getItem(key)!)]),
    ),
  );
}

describe('figure viewer', () => {
  it('draws on a lesson image with every tool and keeps the strokes after closing', async () => {
    const page = await openApp(harness);
    try {
      await openLesson(page);
      const image = page.locator('.figura img').first();
      const natural = await image.evaluate((img: HTMLImageElement) => img.naturalWidth / img.naturalHeight);
      await page.locator('.figura .figura-buton').first().click();
      await viewer(page).waitFor();
      const stage = page.locator('.scena-figura');
      await page.waitForFunction(() => (document.querySelector('.scena-figura img') as HTMLImageElement)?.complete);

      // The stage keeps the photograph's ratio in a 1400 × 900 window.
      const expectedWidth = Math.round(Math.min(1400 - 48, (900 - 150) * natural));
      const size = (await stage.boundingBox())!;
      expect(size.width).toBe(expectedWidth);
      expect(Math.abs(size.height - expectedWidth / natural)).toBeLessThanOrEqual(1);

      await stroke(page, stage, [
        [0.1, 0.1],
        [0.3, 0.2],
        [0.4, 0.1],
      ]);
      await viewer(page).getByRole('button', { name: 'Marcator' }).click();
      await viewer(page).getByRole('button', { name: 'Galben' }).click();
      await stroke(page, stage, [
        [0.1, 0.5],
        [0.5, 0.5],
      ]);
      await viewer(page).getByRole('button', { name: 'Linie dreaptă' }).click();
      await viewer(page).getByRole('button', { name: 'Grosime 12' }).click();
      await stroke(page, stage, [
        [0.6, 0.8],
        [0.9, 0.8],
      ]);
      await viewer(page).getByRole('button', { name: 'Text' }).click();
      await stroke(page, stage, [[0.6, 0.3]]);
      const field = viewer(page).getByPlaceholder('Scrie aici');
      await field.fill('F = m·a');
      // Escape while typing leaves the viewer open; the text field just closes.
      await field.press('Escape');
      await expect(viewer(page).isVisible()).resolves.toBe(true);
      await stroke(page, stage, [[0.6, 0.3]]);
      await field.fill('F = m·a');
      await field.press('Enter');
      expect(await strokesOnScreen(page)).toBe(4);
      await page.screenshot({ path: path.join(screenshots, 'fotografie-dark-1400x900.png') });

      // The eraser takes the highlighter stroke; Ctrl+Z then removes the last stroke, the text.
      await viewer(page).getByRole('button', { name: 'Radieră' }).click();
      await stroke(page, stage, [
        [0.3, 0.4],
        [0.3, 0.6],
      ]);
      expect(await strokesOnScreen(page)).toBe(3);
      await page.keyboard.press('Control+z');
      expect(await strokesOnScreen(page)).toBe(2);

      await page.keyboard.press('Escape');
      await viewer(page).waitFor({ state: 'detached' });
      const stored = await storedAnnotations(page);
      const [key] = Object.keys(stored);
      expect(key).toMatch(/^adnotari:[^/]+\/.+\.(png|jpe?g|svg|webp)$/);
      const strokes = stored[key] as { tip: string; culoare: string; grosime: number; a?: number[] }[];
      expect(strokes.map((s) => [s.tip, s.culoare, s.grosime])).toEqual([
        ['creion', '#d62f2f', 6],
        ['linie', '#f2b705', 12],
      ]);
      // Coordinates are in units of the stage's width.
      expect(strokes[1].a![0]).toBeCloseTo(0.6, 2);

      await page.locator('.figura .figura-buton').first().click();
      await viewer(page).waitFor();
      await expect.poll(() => strokesOnScreen(page)).toBe(2);
      await viewer(page).getByRole('button', { name: 'Șterge tot desenul' }).click();
      expect(await strokesOnScreen(page)).toBe(0);
      expect(await viewer(page).getByRole('button', { name: 'Anulează (Ctrl+Z)' }).isDisabled()).toBe(true);
      await viewer(page).getByRole('button', { name: 'Închide (Esc)' }).click();
      await expect.poll(async () => (await storedAnnotations(page))[key]).toEqual([]);
    } finally {
      await page.close();
    }
  });

  it('draws on a chart, keeps it per chart and follows the window size', async () => {
    const page = await openApp(harness);
    try {
      await openLesson(page);
      await page.locator('figure.grafic .figura-buton').first().click();
      await viewer(page).waitFor();
      const stage = page.locator('.scena-figura');
      // A chart is 600 : 380; in 1400 × 900 the height limits it.
      expect((await stage.boundingBox())!.width).toBe(Math.round(750 * (600 / 380)));
      await stroke(page, stage, [
        [0.2, 0.7],
        [0.5, 0.3],
        [0.8, 0.4],
      ]);
      await page.setViewportSize({ width: 900, height: 900 });
      await expect.poll(async () => (await stage.boundingBox())!.width).toBe(900 - 48);
      // The stroke scales with the stage: it still starts a fifth of the way across.
      const firstLine = page.locator('svg.suprafata-adnotari line').first();
      expect(Number(await firstLine.getAttribute('x1')) / (900 - 48)).toBeCloseTo(0.2, 2);
      await viewer(page).getByRole('button', { name: 'Închide (Esc)' }).click();
      const stored = await storedAnnotations(page);
      expect(Object.keys(stored)).toHaveLength(1);
      expect(Object.keys(stored)[0]).toMatch(/^adnotari:[^/]+\/.+/);

      await page.locator('figure.grafic .figura-buton').first().click();
      await viewer(page).waitFor();
      await expect.poll(() => strokesOnScreen(page)).toBe(1);
    } finally {
      await page.close();
    }
  });

  it("draws with a finger until a pen has touched, and keeps the pen's pressure", async () => {
    const context = await harness.browser.newContext({ viewport: { width: 1400, height: 900 }, hasTouch: true });
    const page = await context.newPage();
    try {
      await page.goto(`${harness.origin}/`);
      await openLesson(page);
      await page.locator('.figura .figura-buton').first().click();
      await viewer(page).waitFor();
      const box = (await page.locator('.scena-figura').boundingBox())!;
      const cdp = await context.newCDPSession(page);
      const across = (y: number) =>
        [0.2, 0.4, 0.6].map((f) => ({ x: box.x + f * box.width, y: box.y + y * box.height }));
      const fingerStroke = async (y: number) => {
        const [first, ...rest] = across(y);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...first, id: 1 }] });
        for (const point of rest)
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...point, id: 1 }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      };
      const penStroke = async (y: number) => {
        const points = across(y);
        const pen = { button: 'left' as const, pointerType: 'pen' as const, force: 0.8 };
        await cdp.send('Input.dispatchMouseEvent', {
          type: 'mousePressed',
          ...points[0],
          ...pen,
          buttons: 1,
          clickCount: 1,
        });
        for (const point of points.slice(1))
          await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...point, ...pen, buttons: 1 });
        await cdp.send('Input.dispatchMouseEvent', {
          type: 'mouseReleased',
          ...points[2],
          ...pen,
          buttons: 0,
          clickCount: 1,
        });
      };
      await fingerStroke(0.3);
      await expect.poll(() => strokesOnScreen(page)).toBe(1);
      await penStroke(0.5);
      await expect.poll(() => strokesOnScreen(page)).toBe(2);
      // A palm resting on the screen now draws nothing.
      await fingerStroke(0.7);
      expect(await strokesOnScreen(page)).toBe(2);
      await page.keyboard.press('Escape');
      await viewer(page).waitFor({ state: 'detached' });
      const [strokes] = Object.values(await storedAnnotations(page)) as { puncte: number[][] }[][];
      expect(strokes.map((s) => s.puncte[0][2])).toEqual([0.5, 0.8]);
    } finally {
      await context.close();
    }
  });

  it('reports strokes it could not store in the global error box', async () => {
    const page = await openApp(harness);
    try {
      await openLesson(page);
      await page.locator('.figura .figura-buton').first().click();
      await viewer(page).waitFor();
      await stroke(page, page.locator('.scena-figura'), [
        [0.2, 0.2],
        [0.4, 0.4],
      ]);
      await page.evaluate(() => {
        const write = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key: string, value: string) {
          if (key.startsWith('adnotari:')) throw new Error('Discul este plin.');
          write.call(this, key, value);
        };
      });
      await page.keyboard.press('Escape');
      await expect
        .poll(() => page.locator('#eroare-globala').textContent())
        .toBe('Desenul de pe figură nu s-a putut salva: Discul este plin.');
    } finally {
      await page.close();
    }
  });

  it.each([
    ['dark', 1024, 700, ''],
    ['dark', 1920, 1080, ''],
    ['light', 1024, 700, '?tema=luminoasa'],
    ['light', 1920, 1080, '?tema=luminoasa'],
  ])('shows the viewer in the %s theme at %d × %d', async (theme, width, height, query) => {
    const page = await openApp(harness, query);
    try {
      await page.setViewportSize({ width, height });
      await openLesson(page);
      await page.locator('figure.grafic .figura-buton').first().click();
      await viewer(page).waitFor();
      const stage = page.locator('.scena-figura');
      await stroke(page, stage, [
        [0.15, 0.8],
        [0.45, 0.35],
        [0.8, 0.3],
      ]);
      await viewer(page).getByRole('button', { name: 'Marcator' }).click();
      await viewer(page).getByRole('button', { name: 'Verde' }).click();
      await stroke(page, stage, [
        [0.3, 0.9],
        [0.7, 0.9],
      ]);
      await viewer(page).getByRole('button', { name: 'Text' }).click();
      await viewer(page).getByRole('button', { name: 'Albastru' }).click();
      await stroke(page, stage, [[0.5, 0.2]]);
      await viewer(page).getByPlaceholder('Scrie aici').fill('v = Δx / Δt');
      await page.keyboard.press('Enter');
      expect(await strokesOnScreen(page)).toBe(3);
      expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe(theme);
      expect((await stage.boundingBox())!.width).toBeLessThanOrEqual(width - 48);
      await page.screenshot({ path: path.join(screenshots, `figura-${theme}-${width}x${height}.png`) });
      expect(await seriousViolations(page)).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

describe('board calculator', () => {
  it('calculates by clicks and by typing beside an exercise, moves within the sheet and closes with Escape', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.bloc-set .linie-scor').first().waitFor();
      await page.getByRole('button', { name: 'Începe exercițiile' }).first().click();
      const exercises = page.getByRole('dialog').first();
      const board = page.getByRole('region', { name: 'Tabla de desen' });
      await board.waitFor();
      const toggle = board.getByRole('button', { name: 'Calculator', exact: true });
      await toggle.click();
      expect(await toggle.getAttribute('aria-pressed')).toBe('true');
      const calculator = page.getByRole('dialog', { name: 'Calculator' });
      const line = calculator.getByRole('textbox', { name: 'Calculul' });
      const result = calculator.getByRole('status');
      const click = async (...names: string[]) => {
        for (const name of names) await calculator.getByRole('button', { name, exact: true }).click();
      };

      await click('2', 'La puterea', '8', '0');
      expect(await line.inputValue()).toBe('2^80');
      expect(await result.innerText()).toBe('= 1,20892582 · 10^24');
      await click('=');
      expect(await line.inputValue()).toBe('1,2089258196146292e+24');
      expect(await result.innerText()).toBe('= 1,20892582 · 10^24');
      await page.screenshot({ path: path.join(screenshots, 'calculator-dark-1400x900.png') });
      expect(await seriousViolations(page)).toEqual([]);
      await click('Golește', 'Radical', '1', '6', ')', 'x² (la pătrat)', 'Înmulțit cu', 'Pi');
      expect(await line.inputValue()).toBe('√(16)²×π');
      expect(await result.innerText()).toBe('= 50,26548246');

      // Typed: a colon divides, a missing ")" is closed and a number before "(" multiplies.
      await line.fill('');
      await line.pressSequentially('2(1,5+2:4');
      expect(await result.innerText()).toBe('= 4');
      await line.press('Enter');
      expect(await line.inputValue()).toBe('4');
      await line.pressSequentially('+');
      expect(await result.innerText()).toBe('');

      // Presses on the panel draw nothing on the board beneath.
      expect(await board.getByRole('button', { name: 'Anulează (Ctrl+Z)' }).isDisabled()).toBe(true);

      // Dragged by its title far to the lower left, it stops 12 px inside the sheet.
      const sheet = (await board.locator('.tabla-foaie').boundingBox())!;
      const title = calculator.locator('.calculator-titlu');
      const start = (await title.boundingBox())!;
      await page.mouse.move(start.x + 40, start.y + 10);
      await page.mouse.down();
      await page.mouse.move(start.x - 3000, start.y + 3000, { steps: 5 });
      await page.mouse.up();
      const moved = (await calculator.boundingBox())!;
      expect(moved.x).toBeCloseTo(sheet.x + 12, 0);
      expect(moved.y + moved.height).toBeCloseTo(sheet.y + sheet.height - 12, 0);
      // Never right of or above where it started.
      await page.mouse.move(moved.x + 40, moved.y + 10);
      await page.mouse.down();
      await page.mouse.move(moved.x + 4000, moved.y - 4000, { steps: 5 });
      await page.mouse.up();
      const back = (await calculator.boundingBox())!;
      expect(back.x + back.width).toBeCloseTo(sheet.x + sheet.width - 12, 0);
      expect(back.y).toBeCloseTo(sheet.y + 12, 0);

      // Escape closes the calculator, not the exercise window.
      await line.press('Escape');
      await calculator.waitFor({ state: 'detached' });
      expect(await exercises.isVisible()).toBe(true);
      expect(await toggle.getAttribute('aria-pressed')).toBe('false');
    } finally {
      await page.close();
    }
  });
});

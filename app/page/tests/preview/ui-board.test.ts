// The drawing board beside an exercise, in Chromium on the development course: every tool by
// mouse, text, the eraser and undo, pen and touch, pinch, graphs, reload, export, accessibility.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, startHarness, type Harness } from './ui-harness.ts';

let harness: Harness;

beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

const SHOTS = process.env.KOVRA_BOARD_SHOTS;

interface Board {
  page: Page;
  sheet: Locator;
  box: { x: number; y: number; width: number; height: number };
  cheie: string;
}

/** Opens the first exercise set with its board; `storage` seeds the page's local store. */
async function openBoard(
  viewport = { width: 1400, height: 900 },
  storage: Record<string, string> = {},
): Promise<Board> {
  const page = await openApp(harness, '', storage);
  await page.setViewportSize(viewport);
  await page.locator('.bloc-set .linie-scor').first().waitFor();
  await page.getByRole('button', { name: 'Începe exercițiile' }).first().click();
  await page.locator('.card-exercitiu').waitFor();
  const sheet = page.locator('.tabla-foaie');
  await sheet.waitFor();
  const box = (await sheet.boundingBox())!;
  const cheie = (await page.evaluate(`(async () => {
    const mode = await import('/src/engine/exercise-mode.ts');
    const loaders = await import('/src/loaders/session-loaders.ts');
    const request = mode.exerciseMode().deschis;
    const session = await loaders.loadSession(request);
    return session.setId + '/' + session.exercitii[0].id;
  })()`)) as string;
  return { page, sheet, box, cheie };
}

type Stored = { tip: string; [field: string]: unknown }[];

/** The drawing as stored, once the debounced save has written `count` elements. */
async function stored(board: Board, count?: number): Promise<Stored> {
  const read = () =>
    board.page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '[]') as Stored, `tabla:${board.cheie}`);
  if (count !== undefined) await expect.poll(async () => (await read()).length, { timeout: 5000 }).toBe(count);
  return read();
}

/** A mouse stroke through sheet-relative points. */
async function stroke(board: Board, points: [number, number][], button: 'left' | 'middle' = 'left') {
  const { page, box } = board;
  await page.mouse.move(box.x + points[0][0], box.y + points[0][1]);
  await page.mouse.down({ button });
  for (const [x, y] of points.slice(1)) await page.mouse.move(box.x + x, box.y + y, { steps: 4 });
  await page.mouse.up({ button });
}

const tool = (board: Board, name: string) =>
  board.page.getByRole('group', { name: 'Unelte' }).getByRole('button', { name, exact: true }).click();

describe('drawing board', () => {
  it('draws with every tool by mouse, writes a text, erases across strokes and undoes once', async () => {
    const board = await openBoard();
    const { page } = board;
    try {
      expect(await page.getByRole('button', { name: 'Anulează (Ctrl+Z)' }).isDisabled()).toBe(true);
      await stroke(board, [
        [40, 40],
        [80, 60],
        [120, 50],
      ]);
      await tool(board, 'Marcator');
      await page.getByRole('button', { name: 'Albastru' }).click();
      await stroke(board, [
        [40, 100],
        [160, 100],
      ]);
      await page.getByRole('button', { name: 'Grosime 8' }).click();
      for (const [name, y] of [
        ['Linie dreaptă', 140],
        ['Vector', 180],
        ['Dreptunghi', 220],
        ['Cerc sau elipsă', 280],
      ] as const) {
        await tool(board, name);
        await stroke(board, [
          [40, y],
          [160, y + 30],
        ]);
      }
      await tool(board, 'Text');
      await page.mouse.click(board.box.x + 220, board.box.y + 60);
      const field = page.getByPlaceholder('Scrie aici');
      await field.fill('v = d / t');
      await field.press('Enter');
      let list = await stored(board, 7);
      expect(list.map((e) => e.tip)).toEqual(['creion', 'marcator', 'linie', 'vector', 'dreptunghi', 'cerc', 'text']);
      expect(Object.keys(list[0])).toEqual(['tip', 'culoare', 'grosime', 'puncte']);
      expect(list[1]).toMatchObject({ culoare: '#1d5fa6', grosime: 4 });
      expect(list[2]).toMatchObject({ grosime: 8, a: [40, 140], b: [160, 170] });
      expect(list[6]).toEqual({ tip: 'text', culoare: '#1d5fa6', marime: 22, poz: [220, 60], text: 'v = d / t' });

      // One eraser stroke down through the line, the vector and the rectangle.
      await tool(board, 'Radieră');
      await stroke(board, [
        [100, 130],
        [100, 240],
      ]);
      list = await stored(board, 4);
      expect(list.map((e) => e.tip)).toEqual(['creion', 'marcator', 'cerc', 'text']);
      await page.keyboard.press('Control+z');
      list = await stored(board, 7);
      expect(await page.getByRole('button', { name: 'Refă (Ctrl+Y)' }).isEnabled()).toBe(true);
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/tools.png` });
    } finally {
      await page.close();
    }
  });
});

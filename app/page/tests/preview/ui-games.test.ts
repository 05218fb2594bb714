// The lesson games in Chromium on the development course, with the browser's clock faked: a whole
// duel and its record, a green-wave level won and one lost, the photogate lab, the walking-speed
// form, an accessibility pass and screenshots of every game in both themes at two sizes.
import { createRequire } from 'node:module';
import { mkdtempSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { drive, driveMessage, generateLevel, SPEED_MAX, SPEED_MIN } from '../../src/engine/games/unda-verde';
import { FIXED_TIME, startHarness, type Harness } from './ui-harness.ts';

// A cold preview server compiles the page on the first load, and key presses cost a round trip.
vi.setConfig({ testTimeout: 240_000 });

let harness: Harness;
const screenshots = mkdtempSync(path.join(os.tmpdir(), 'kovra-ui-games-'));

beforeAll(async () => {
  harness = await startHarness();
  console.log(`game screenshots in ${screenshots}`);
});
afterAll(async () => {
  await harness?.close();
});

const LESSONS = {
  'duel-unitati': /^1\.2/,
  'laborator-porti': /^1\.3/,
  'viteza-mers': /^2\.2/,
  'unda-verde': /^2\.3/,
} as const;
type GameId = keyof typeof LESSONS;

/** The app on a faked clock that starts at the harness's fixed time and runs on its own. */
async function openGame(game: GameId, query = '', size = { width: 1400, height: 900 }): Promise<[Page, Locator]> {
  const page = await harness.browser.newPage({ viewport: size });
  // The first load compiles the whole page on a machine shared with other builds.
  page.setDefaultNavigationTimeout(120_000);
  page.setDefaultTimeout(60_000);
  await page.clock.install({ time: FIXED_TIME });
  // No hot-reload socket: a file saved elsewhere in the checkout would reload the page mid-game.
  await page.routeWebSocket(/./, () => {});
  await page.goto(`${harness.origin}/${query}`);
  await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: LESSONS[game] }).click();
  const block = page.locator(`section.bloc:has([data-joc="${game}"])`);
  await block.waitFor();
  await block.scrollIntoViewIfNeeded();
  return [page, block];
}

const FACTORS: Record<string, number> = { 'km/h': 1 / 3.6, 'm/s': 1, 'cm/s': 0.01, 'm/min': 1 / 60 };

/** The right answer to the question on screen, with a decimal comma. */
async function duelAnswer(block: Locator): Promise<string> {
  const [value, unit] = (await block.locator('.joc-enunt').innerText()).replace(' =', '').split(' ');
  const target = (await block.locator('.joc-intrebare .joc-unitate').innerText()).trim();
  const answer = (Number(value.replace(',', '.')) * FACTORS[unit]) / FACTORS[target];
  return String(Math.round(answer * 1000) / 1000).replace('.', ',');
}

async function scoreOf(block: Locator, name: string): Promise<string> {
  return block
    .locator('.joc-scor-element', { has: block.page().getByText(name, { exact: true }) })
    .locator('dd')
    .innerText();
}

/** Serious and critical axe-core findings inside the game's block, the colour-contrast rule included. */
async function seriousViolations(page: Page, game: GameId): Promise<string[]> {
  await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
  return (await page.evaluate(
    `axe.run({ include: [['section.bloc:has([data-joc="${game}"])']] }, { resultTypes: ['violations'], rules: { 'color-contrast': { enabled: true } } })
      .then((r) => r.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`,
  )) as string[];
}

/** Picks a speed on the slider with the keyboard: Home, 5 km/h a Page Up, half a km/h an arrow. */
async function chooseSpeed(block: Locator, kmh: number) {
  const slider = block.getByRole('slider');
  await slider.focus();
  await slider.press('Home');
  const pages = Math.floor((kmh - SPEED_MIN) / 5);
  for (let i = 0; i < pages; i++) await slider.press('PageUp');
  expect(await slider.inputValue()).toBe(String(SPEED_MIN + 5 * pages));
  for (let v = SPEED_MIN + 5 * pages; v < kmh; v += 0.5) await slider.press('ArrowRight');
  expect(await slider.inputValue()).toBe(String(kmh));
}

describe('duel-unitati', () => {
  it('plays a whole duel, stores the new record and shows it after a reload', async () => {
    const [page, block] = await openGame('duel-unitati');
    try {
      expect(await scoreOf(block, 'Record')).toBe('0');
      // Time stands still while the pupil answers, so every answer takes 0 s.
      await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 2000);
      await block.getByRole('button', { name: 'Începe duelul' }).click();
      const field = block.getByRole('textbox');
      await expect.poll(() => field.evaluate((e) => e === document.activeElement)).toBe(true);
      for (let i = 0; i < 4; i++) {
        await field.fill(await duelAnswer(block));
        await field.press('Enter');
      }
      // Four instant right answers: 20, 22, 24 and 26 points.
      await block.getByText('+26 puncte').waitFor();
      expect(await scoreOf(block, 'Serie')).toBe('4');
      const question = (await block.locator('.joc-enunt').innerText()).replace(' =', '');
      const right = `${await duelAnswer(block)} ${await block.locator('.joc-intrebare .joc-unitate').innerText()}`;
      await field.fill('1');
      await block.getByRole('button', { name: 'Trimite' }).click();
      await block.locator('.joc-rau').waitFor();
      expect(await scoreOf(block, 'Serie')).toBe('0');
      await page.clock.runFor(50_500);
      await expect.poll(() => block.locator('.joc-scor-element.urgent').count()).toBe(1);
      await page.clock.runFor(10_000);
      await block.getByText('De revăzut:').waitFor();
      expect(await block.locator('.joc-revedere li').innerText()).toBe(`${question} = ${right} (ai scris 1)`);
      expect(await block.locator('.joc-final').innerText()).toBe('92 puncte. 4 răspunsuri corecte din 5. Record nou.');
      expect(await page.evaluate(() => localStorage.getItem('joc:duel-unitati'))).toBe('92');
      await block.screenshot({ path: path.join(screenshots, 'duel-unitati-rezultat.png') });
      await page.reload();
      await page
        .getByRole('navigation', { name: 'Cuprins' })
        .getByRole('button', { name: LESSONS['duel-unitati'] })
        .click();
      await expect.poll(() => scoreOf(block, 'Record')).toBe('92');
    } finally {
      await page.close();
    }
  });
});

describe('unda-verde', () => {
  it('wins a level at its solution speed, then loses the next one with the passing speeds', async () => {
    const [page, block] = await openGame('unda-verde');
    try {
      const level = async () =>
        generateLevel(
          Number(await block.locator('[data-nivel]').getAttribute('data-nivel')),
          Number(await block.locator('[data-nivel]').getAttribute('data-samanta')),
        );
      const first = await level();
      await chooseSpeed(block, first.vitezaSolutie);
      await block.getByRole('button', { name: 'Pornește mașina' }).click();
      await page.clock.runFor(60_000);
      const won = drive(first, first.vitezaSolutie);
      await block.getByText(driveMessage(first, won).text).waitFor();
      expect(await scoreOf(block, 'Scor')).toBe(String(won.scor));
      expect(await page.evaluate(() => localStorage.getItem('joc:unda-verde'))).toBe(String(won.scor));
      await block.getByRole('button', { name: 'Nivelul următor' }).click();

      const second = await level();
      expect(second.nivel).toBe(2);
      let slow = SPEED_MIN;
      while (drive(second, slow).trecut && slow < SPEED_MAX) slow += 0.5;
      await chooseSpeed(block, slow);
      await block.getByRole('button', { name: 'Pornește mașina' }).click();
      await page.clock.runFor(60_000);
      const lost = driveMessage(second, drive(second, slow));
      await block.getByText(lost.text).waitFor();
      await block.getByText(lost.viteze!).waitFor();
      expect(await scoreOf(block, 'Scor')).toBe(String(won.scor));
      await block.getByRole('button', { name: 'Încearcă din nou' }).click();
      expect(await block.locator('[data-nivel]').getAttribute('data-samanta')).toBe(String(second.samanta));
      await block.getByRole('button', { name: 'Pornește mașina' }).waitFor();
    } finally {
      await page.close();
    }
  });
});

describe('laborator-porti', () => {
  it('times three launches and accepts the speed worked out from them', async () => {
    const [page, block] = await openGame('laborator-porti');
    try {
      const launch = block.getByRole('button', { name: 'Lansează căruciorul' });
      for (let i = 1; i <= 3; i++) {
        await launch.click();
        await expect.poll(() => launch.isDisabled()).toBe(true);
        await page.clock.runFor(5_000);
        await expect.poll(() => block.locator('tbody tr').count()).toBe(i);
      }
      const times = (await block.locator('tbody td:nth-child(2)').allInnerTexts()).map((t) =>
        Number(t.replace(',', '.')),
      );
      const speed = 0.6 / ((times[0] + times[1] + times[2]) / 3);
      await block.getByLabel('Viteza în m/s').fill(String(Math.round(speed * 1000) / 1000).replace('.', ','));
      await block.getByRole('button', { name: 'Verifică' }).click();
      await block
        .getByText(/^Corect\. v = \(0,\d+ ± 0,\d+\) m\/s\. Viteza reală a căruciorului era 0,\d+ m\/s\.$/)
        .waitFor();
      // A new distance empties the table and takes the question away.
      await block.getByRole('slider').press('ArrowRight');
      await block.getByText('Distanța dintre porți: 65 cm').waitFor();
      expect(await block.locator('tbody tr').count()).toBe(0);
      expect(await block.getByLabel('Viteza în m/s').count()).toBe(0);
    } finally {
      await page.close();
    }
  });
});

describe('viteza-mers', () => {
  it('works out the walking speed with its error', async () => {
    const [page, block] = await openGame('viteza-mers');
    try {
      for (const [label, value] of [
        ['Distanța', '20'],
        ['t1', '14'],
        ['t2', '15'],
        ['t3', '16'],
      ])
        await block.getByLabel(label, { exact: true }).fill(value);
      await block.getByRole('button', { name: 'Calculează viteza' }).click();
      await block
        .getByText(
          't mediu = (15 ± 0,67) s; v = (1,33 ± 0,06) m/s, adică 4,8 km/h. Valoare plauzibilă: oamenii merg de obicei cu 1–2 m/s.',
        )
        .waitFor();
    } finally {
      await page.close();
    }
  });
});

/** Brings a game to a state worth looking at. */
async function playALittle(game: GameId, page: Page, block: Locator) {
  switch (game) {
    case 'duel-unitati':
      await block.getByRole('button', { name: 'Începe duelul' }).click();
      await block.getByRole('textbox').fill('3');
      await block.getByRole('textbox').press('Enter');
      await page.clock.runFor(51_000);
      break;
    case 'unda-verde':
      await chooseSpeed(block, 45);
      await block.getByRole('button', { name: 'Pornește mașina' }).click();
      await page.clock.runFor(60_000);
      await block.locator('.joc-rezultat').waitFor();
      break;
    case 'laborator-porti':
      for (let i = 0; i < 3; i++) {
        await block.getByRole('button', { name: 'Lansează căruciorul' }).click();
        await page.clock.runFor(5_000);
      }
      await block.getByRole('button', { name: 'Lansează căruciorul' }).click();
      await page.clock.runFor(900);
      break;
    case 'viteza-mers':
      await block.getByLabel('Distanța', { exact: true }).fill('20');
      for (const t of ['t1', 't2', 't3']) await block.getByLabel(t, { exact: true }).fill('15,5');
      await block.getByRole('button', { name: 'Calculează viteza' }).click();
      break;
  }
}

describe('every game on screen', () => {
  it.each(Object.keys(LESSONS) as GameId[])('%s passes axe-core and is photographed in both themes', async (game) => {
    for (const [query, theme] of [
      ['', 'intunecata'],
      ['?tema=luminoasa', 'luminoasa'],
    ]) {
      for (const size of [
        { width: 1024, height: 700 },
        { width: 1920, height: 1080 },
      ]) {
        const [page, block] = await openGame(game, query, size);
        try {
          await playALittle(game, page, block);
          await block.scrollIntoViewIfNeeded();
          await block.screenshot({ path: path.join(screenshots, `${game}-${size.width}-${theme}.png`) });
          await page.screenshot({ path: path.join(screenshots, `${game}-${size.width}-${theme}-ecran.png`) });
          if (size.width === 1920) expect(await seriousViolations(page, game)).toEqual([]);
        } finally {
          await page.close();
        }
      }
    }
  });
});

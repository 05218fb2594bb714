// Simulated contests in Chromium on the development course, with the browser's clock faked: the
// duration chosen on the card, the time running out, quitting, and an attempt graded by the pupil
// (the browser preview has no AI services) and stored in the results table.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { developmentCourse, FIXED_TIME, seriousViolations, startHarness, type Harness } from './ui-harness.ts';

// A cold preview server compiles the page on the first load.
vi.setConfig({ testTimeout: 180_000 });

let harness: Harness;
beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

const TITLE = 'Concurs de antrenament: mișcarea mecanică';

// Expected points follow the contest file, whose marking scheme the authors may refine.
const scheme = (
  JSON.parse(readFileSync(path.join(developmentCourse, '02-miscarea/concurs/miscarea.json'), 'utf8')) as {
    probleme: { barem: { text: string; puncte: number }[] }[];
  }
).probleme.map((p) => p.barem);
const automatic = scheme.map((lines) =>
  lines.filter((l) => /din oficiu/i.test(l.text)).reduce((sum, l) => sum + l.puncte, 0),
);
const romanian = (x: number) => String(Math.round(x * 100) / 100).replace('.', ',');

/** The contest screen on a faked clock that runs on its own. */
async function openContests(theme = ''): Promise<Page> {
  const page = await harness.browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.clock.install({ time: FIXED_TIME });
  await page.goto(`${harness.origin}/?ecran=concurs${theme}`, { timeout: 120_000 });
  await page.getByRole('heading', { name: 'Rezultatele tale' }).waitFor();
  return page;
}

async function start(page: Page, minutes: string): Promise<void> {
  const card = page.locator('.card-concurs', { has: page.getByRole('heading', { name: TITLE }) });
  await card.getByLabel('Durata în minute').fill(minutes);
  await card.getByRole('button', { name: 'Începe' }).click();
  await page.getByRole('dialog', { name: TITLE }).waitFor();
}

const timer = (page: Page) => page.getByRole('timer');

describe('a contest attempt', () => {
  it('starts with the file’s duration when the field is empty, and quitting stores nothing', async () => {
    const page = await openContests();
    await start(page, '');
    await expect.poll(() => timer(page).innerText()).toBe('2:00:00');
    await page.getByRole('button', { name: 'Renunță la concurs' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Da, renunț' }).click();
    await page.getByRole('dialog', { name: TITLE }).waitFor({ state: 'detached' });
    await page.getByText('Încă nu ai dat niciun concurs simulat.').waitFor();
    await page.close();
  });

  it('gives −5 minutes one minute and hands in at zero, even with the confirmation open', async () => {
    const page = await openContests();
    await start(page, '-5');
    await expect.poll(() => timer(page).innerText()).toBe('0:01:00');
    expect(await timer(page).getAttribute('class')).toContain('timp-putin');
    await page.getByRole('button', { name: 'Predă lucrarea' }).click();
    await page.getByText('Predai lucrarea? După predare nu mai poți modifica nimic.').waitFor();
    await page.clock.runFor(61_000);
    await page.getByRole('heading', { name: 'Barem' }).waitFor();
    expect(await page.getByRole('alertdialog').count()).toBe(0);
    // Nothing was written: the automatic line of each problem is all that counts.
    await page.getByText('Nu ai scris nimic la această problemă.').waitFor();
    expect(await page.locator('.linie-scor').innerText()).toBe(
      `Punctaj: ${romanian(automatic.reduce((a, b) => a + b))} din 30`,
    );
    await page.close();
  });

  it('without AI the pupil grades himself; the points are stored and listed after a restart', async () => {
    const page = await openContests();
    await start(page, '60');
    // Problem 1, a): the cyclist's speed, 5 m/s; c) answered wrong.
    const fields = page.locator('.cerinta-concurs');
    await fields.nth(0).getByLabel('Răspuns').fill('5');
    await fields.nth(0).getByLabel('Unitate').fill('m/s');
    await fields.nth(2).getByLabel('Răspuns').fill('2');
    await fields.nth(2).getByLabel('Unitate').fill('h');
    await page.getByRole('tab', { name: 'Problema 2' }).click();
    await page.getByRole('heading', { name: /^2\. / }).waitFor();
    await page.getByRole('tab', { name: 'Problema 1' }).click();
    expect(await page.locator('.cerinta-concurs').nth(0).getByLabel('Răspuns').inputValue()).toBe('5');

    await page.clock.runFor(25 * 60_000);
    await page.getByRole('button', { name: 'Predă lucrarea' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Da, predau' }).click();
    await page.getByRole('heading', { name: 'Barem' }).waitFor();

    await page
      .getByText(
        'Corectarea automată nu e disponibilă acum. Citește rezolvarea și acordă-ți singur punctele, după barem.',
      )
      .waitFor();
    const answers = page.locator('.raspunsuri-concurs li');
    expect(await answers.nth(0).innerText()).toContain('a) 5 m/s');
    expect(await answers.nth(0).getAttribute('class')).toContain('corect');
    expect(await answers.nth(1).innerText()).toContain('c) 2 h; corect: 1,5 h');
    expect(await answers.nth(2).innerText()).toContain('d) fără răspuns');

    const points = page.locator('.tabel-barem input');
    await points.nth(0).fill('1');
    // 2,75 is more than the line's points: it counts the line's points.
    await points.nth(1).fill('2.75');
    const first = Math.min(1, scheme[0]![0]!.puncte) + scheme[0]![1]!.puncte + automatic[0]!;
    const total = romanian(first + automatic[1]! + automatic[2]!);
    expect(await page.getByRole('tab', { name: /^Problema 1:/ }).innerText()).toBe(`Problema 1: ${romanian(first)} p`);
    expect(await page.locator('.linie-scor').innerText()).toBe(`Punctaj: ${total} din 30`);
    // The faked clock also runs on its own while the page works.
    expect(await page.locator('.subsol-exercitii .pozitie').innerText()).toMatch(
      new RegExp(`^Total: ${total} din 30 puncte, în 0:25:\\d\\d$`),
    );
    await page.getByRole('button', { name: 'Salvează rezultatul' }).click();
    await page.getByRole('dialog', { name: TITLE }).waitFor({ state: 'detached' });

    await page.reload();
    const row = page.locator('.tabel-rezultate tbody tr');
    await row.first().waitFor();
    expect(await row.count()).toBe(1);
    expect(await row.innerText()).toMatch(new RegExp(`^${TITLE}\t9 martie\t${total} din 30\t0:25:\\d\\d$`));
    await page.close();
  });

  it.each(['', '&tema=luminoasa'])(
    'has no serious accessibility finding on the list, the attempt and the result (%s)',
    async (theme) => {
      const page = await openContests(theme);
      expect(await seriousViolations(page)).toEqual([]);
      await start(page, '15');
      await page.locator('.fereastra-concurs .tabla-canvas').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Predă lucrarea' }).click();
      await page.getByRole('alertdialog').getByRole('button', { name: 'Da, predau' }).click();
      await page.getByRole('heading', { name: 'Barem' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.close();
    },
  );
});

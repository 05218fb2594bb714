// The progress screen in Chromium on the development course: a pupil without attempts, one with
// a few days of answers, and the achievements stored on opening.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Page } from 'playwright-core';
import { FIXED_TIME, openApp, startHarness, type Harness } from './ui-harness.ts';
import { seededAttempts } from './progress-seed.ts';

// A busy machine may take long to serve a page the first time; the flows get more time too.
const FIRST_PAINT_MS = 90_000;
vi.setConfig({ testTimeout: 180_000 });

let harness: Harness;

beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

async function openProgress(storage: Record<string, string> = {}): Promise<Page> {
  const page = await openApp(harness, '?ecran=progres', storage);
  await page.getByRole('heading', { name: 'Realizări' }).waitFor({ timeout: FIRST_PAINT_MS });
  return page;
}

/** The cells of a notion's row in its chapter table, as text. */
async function notionRow(page: Page, name: string): Promise<string[]> {
  const row = page.locator('.tabel-progres:not(.harta-greseli) tr', {
    has: page.getByRole('rowheader', { name, exact: true }),
  });
  return row.locator('th, td').allInnerTexts();
}

describe('progress screen', () => {
  it('a pupil without attempts: every notion new, no times, an empty error map, readiness 0%', async () => {
    const page = await openProgress();
    expect(await page.locator('.card-recapitulare').innerText()).toBe('Azi nu ai nimic de recapitulat.');
    expect(await page.locator('.cifra-pregatire').innerText()).toBe('0%');
    const stages = await page.locator('.tabel-progres:not(.harta-greseli) tbody td.treapta').allInnerTexts();
    expect(stages.length).toBeGreaterThan(30);
    expect(new Set(stages.map((s) => s.trim()))).toEqual(new Set(['Nouă']));
    expect(await notionRow(page, 'Viteza medie')).toEqual(['Viteza medie', 'Nouă', '–', '–', '–', '']);
    expect(await page.locator('.casuta-greseli').evaluateAll((cells) => cells.map((c) => c.textContent).join(''))).toBe(
      '',
    );
    const shades = await page
      .locator('.casuta-greseli')
      .evaluateAll((cells) => [
        ...new Set(cells.map((c) => (c as HTMLElement).style.getPropertyValue('--intensitate'))),
      ]);
    expect(shades).toEqual(['0%']);
    const times = await page.locator('.lista-timpi li .estompat').allInnerTexts();
    expect(new Set(times)).toEqual(new Set(['încă niciun răspuns corect']));
    expect(await page.locator('.lista-timpi li').count()).toBe(stages.length);
    // With nothing done, every achievement is locked and shows how far along it is.
    expect(await page.locator('.realizare .stare-realizare').allTextContents()).toEqual([
      'Blocată. 0 știute',
      'Blocată. 0 stăpânite',
      'Blocată. cel mai bun șir: 0 din 10',
      'Blocată. 0 din 7 zile',
      'Blocată. 0 din 5',
      'Blocată. 0%',
    ]);
    await page.close();
  });

  it('seeded answers show in the review, the tables, the map, the curves and the achievements', async () => {
    const page = await openProgress({ incercari: JSON.stringify(seededAttempts()) });
    const review = page.locator('.card-recapitulare.obligatorie');
    await review.waitFor();
    expect(await review.innerText()).toMatch(
      /\d+ exerciții, cam 10 minute\. De revăzut: Viteza medie\. De întărit: Viteza și transformarea unităților ei\. Lecțiile noi se deschid după ce o termini\./,
    );
    expect(await notionRow(page, 'Viteza medie')).toEqual(['Viteza medie', 'Știută', '100%', '14 s', '5 martie', '']);
    expect(
      await page.locator('tr', { hasText: 'Viteza medie' }).first().locator('.puncte-olimpiada').getAttribute('title'),
    ).toBe('3 din 3');
    expect(await notionRow(page, 'Viteza și transformarea unităților ei')).toEqual([
      'Viteza și transformarea unităților ei',
      'În lucru',
      '17%',
      '14 s',
      '–',
      '',
    ]);

    // The map: counts 4 and 1 against a maximum of 4.
    const mapRow = page.locator('.harta-greseli tr', { hasText: 'Viteza și transformarea unităților ei' });
    const cells = mapRow.locator('td');
    expect(await cells.allInnerTexts()).toEqual(['4', '', '', '', '1', '']);
    expect(await cells.nth(0).getAttribute('style')).toContain('--intensitate: 80%');
    expect(await cells.nth(4).getAttribute('style')).toContain('--intensitate: 29%');
    expect(await cells.nth(0).getAttribute('title')).toBe(
      'Viteza și transformarea unităților ei: 4 greșeli la unități',
    );

    // The curve of four falling times, and a single answer without one.
    const curve = page.getByRole('img', { name: 'Timpii pentru Viteza medie: de la 20 s la 9 s' });
    expect(await curve.locator('circle').count()).toBe(4);
    expect(await curve.locator('circle').first().locator('title').textContent()).toBe('20 s, 1 martie');
    // Slowest at the top, fastest at the bottom: y = 30 − (v − 9) ÷ 11 × 26.
    const points = (await curve.locator('polyline').getAttribute('points'))!
      .split(' ')
      .map((p) => p.split(',').map((n) => Math.round(Number(n) * 100) / 100));
    expect(points).toEqual([
      [4, 4],
      [51.33, 15.82],
      [98.67, 22.91],
      [146, 30],
    ]);
    expect(await page.locator('.lista-timpi li', { hasText: 'Viteza și transformarea' }).innerText()).toContain(
      '14 s (un singur răspuns)',
    );
    expect(await page.locator('.cifra-pregatire').innerText()).not.toBe('0%');

    // Without the application the teacher cannot write the report; the rest stays.
    await page.getByRole('button', { name: 'Raportul săptămânal al profesorului' }).click();
    await expect
      .poll(() => page.locator('.raport-saptamanal .linie-eroare').textContent())
      .toBe('Profesorul merge doar în aplicație, nu în previzualizarea din browser.');
    expect(await page.getByRole('button', { name: 'Raportul săptămânal al profesorului' }).isEnabled()).toBe(true);

    // The first known notion is won today and stored; the run of ten still shows its progress.
    const statuses = await page.locator('.realizare .stare-realizare').allTextContents();
    expect(statuses[0]).toBe('Obținută. Obținută pe 9 martie');
    expect(statuses[2]).toBe('Blocată. cel mai bun șir: 4 din 10');
    expect(await page.locator('.realizare').first().locator('svg path').getAttribute('d')).toMatch(/^M12 15a6/);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('realizari') ?? '[]'));
    expect(stored).toEqual([{ id: 'prima-stiuta', deblocata: new Date(FIXED_TIME).toISOString() }]);
    await page.close();
  });

  it('shows only the error box when the progress cannot be read', async () => {
    const page = await openApp(harness, '?ecran=progres', { incercari: '{stricat' });
    const box = page.locator('.ecran-progres .eroare');
    await box.waitFor({ timeout: FIRST_PAINT_MS });
    expect(await box.innerText()).toMatch(/^Progresul nu s-a putut încărca: /);
    expect(await page.locator('.ecran-progres table').count()).toBe(0);
    await page.close();
  });
});

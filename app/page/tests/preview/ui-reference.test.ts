// The archive and the formula reference in Chromium: rows and buttons of the archive list, grade
// tabs, the search over the course's formula sheets and the way back to a lesson.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, startHarness, type Harness } from './ui-harness.ts';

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

const entry = (an: number, etapa: string, clasa: number, proba: string, tip: string) => ({
  an,
  etapa,
  clasa,
  proba,
  tip,
  fisier: `${an}-${etapa}-${clasa}-${tip}.pdf`,
});

/** The archive screen over a list served in place of the course's. */
async function openArchive(list: unknown[] | null): Promise<Page> {
  const page = await harness.browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.route('**/__continut/arhiva/arhiva.json', (route) =>
    list === null
      ? route.fulfill({ status: 404, body: 'arhiva/arhiva.json: nu există' })
      : route.fulfill({ contentType: 'application/json', body: JSON.stringify(list) }),
  );
  await page.goto(`${harness.origin}/?ecran=arhiva`);
  await page.getByRole('heading', { name: 'Arhivă de subiecte' }).waitFor({ timeout: FIRST_PAINT_MS });
  return page;
}

const rows = (page: Page) =>
  page
    .locator('.tabel-arhiva tbody tr')
    .evaluateAll((trs) => trs.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent).join(' | ')));

describe('archive', () => {
  it('groups the papers of one year, stage, grade and paper, subject first, and filters by grade', async () => {
    const page = await openArchive([
      entry(2019, 'judeteana', 7, 'teoretica', 'barem'),
      entry(2019, 'judeteana', 7, 'teoretica', 'subiect'),
      entry(2021, 'nationala', 6, 'neindicat', 'complet'),
      entry(2026, 'antrenament', 7, 'teoretica', 'subiect'),
    ]);
    await page.locator('.tabel-arhiva tbody tr').first().waitFor();
    expect(await rows(page)).toEqual([
      '2026 | antrenament | a 7-a | Teoretică | Subiect',
      '2021 | Națională | a 6-a |  | Subiect și barem',
      '2019 | Județeană | a 7-a | Teoretică | SubiectBarem',
    ]);
    expect(await page.getByText('Rândurile cu etapa „antrenament” sunt lucrări scrise pentru acest curs').count()).toBe(
      1,
    );
    const all = page.getByRole('tab', { name: 'Toate' });
    expect(await all.getAttribute('aria-selected')).toBe('true');
    await page.getByRole('tab', { name: 'a 7-a' }).click();
    expect(await page.getByRole('tab', { name: 'a 7-a' }).getAttribute('aria-selected')).toBe('true');
    expect(await all.getAttribute('aria-selected')).toBe('false');
    expect(await rows(page)).toEqual([
      '2026 | antrenament | a 7-a | Teoretică | Subiect',
      '2019 | Județeană | a 7-a | Teoretică | SubiectBarem',
    ]);
    await page.getByRole('tab', { name: 'a 8-a' }).click();
    expect(await rows(page)).toEqual([]);
    expect(await page.locator('.tabel-arhiva thead th').count()).toBe(5);

    // The tabs are one Tab stop, moved along (round the ends) by the arrows, Home and End.
    const tabStops = () => page.locator('.file-clasa [role="tab"][tabindex="0"]').allTextContents();
    expect(await tabStops()).toEqual(['a 8-a']);
    await page.keyboard.press('ArrowRight');
    expect(await all.getAttribute('aria-selected')).toBe('true');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Toate');
    await page.keyboard.press('ArrowLeft');
    expect(await tabStops()).toEqual(['a 8-a']);
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Clasa a 6-a');
    expect(await rows(page)).toEqual(['2021 | Națională | a 6-a |  | Subiect și barem']);

    // In the browser a paper opens in a new tab at its content address.
    await page.getByRole('tab', { name: 'Toate' }).click();
    const [popup] = await Promise.all([
      page.waitForEvent('popup'),
      page.locator('tr', { hasText: '2019' }).getByRole('button', { name: 'Barem' }).click(),
    ]);
    expect(popup.url()).toContain('/__continut/arhiva/2019-judeteana-7-barem.pdf');
    await page.close();
  });

  it('replaces the table by the error when the list cannot be read', async () => {
    const page = await openArchive(null);
    await page.locator('.ecran-arhiva .eroare').waitFor();
    expect(await page.locator('.ecran-arhiva .eroare').innerText()).toContain('arhiva/arhiva.json');
    expect(await page.locator('.tabel-arhiva').count()).toBe(0);
    await page.close();
  });
});

describe('formula reference', () => {
  async function openFormulas(): Promise<Page> {
    const page = await openApp(harness, '?ecran=formule');
    await page.locator('.foaie-formule').first().waitFor({ timeout: FIRST_PAINT_MS });
    return page;
  }
  const titles = (page: Page) => page.locator('.foaie-formule h2').allTextContents();

  it('finds a lesson whatever the diacritics and case, and quotes a search that finds nothing as typed', async () => {
    const page = await openFormulas();
    const all = await titles(page);
    const search = page.getByRole('searchbox', { name: 'Caută' });
    expect(await search.getAttribute('placeholder')).toBe('Caută, de exemplu „viteză”');
    await search.fill('viteza');
    const found = await titles(page);
    expect(found.length).toBeGreaterThan(0);
    expect(found.length).toBeLessThan(all.length);
    expect(found.join('\n')).toMatch(/[Vv]iteza medie/);
    await search.fill('  VITEZĂ ');
    expect(await titles(page)).toEqual(found);

    await search.fill('  nimic-de-găsit ');
    expect(await page.locator('.ecran-formule [role="status"]').textContent()).toBe(
      'Nu am găsit nimic pentru „  nimic-de-găsit ”.',
    );
    await page.close();
  });

  it('shows the mathematics notes in their own tab and opens a lesson from its sheet', async () => {
    const page = await openFormulas();
    const formulaCount = await page.locator('.foaie-formule').count();
    await page.getByRole('tab', { name: 'Matematică pentru fizică' }).click();
    const mathCount = await page.locator('.foaie-formule').count();
    expect(mathCount).toBeGreaterThan(0);
    expect(mathCount).toBeLessThanOrEqual(formulaCount);
    expect(await page.locator('.foaie-formule h3').count()).toBeGreaterThanOrEqual(mathCount);

    const first = page.locator('.foaie-formule').first();
    const title = (await first.locator('h2').textContent())!.replace(/^\S+ /, '');
    await first.getByRole('button', { name: /^Deschide lecția/ }).click();
    await page.locator('.antet-lectie').waitFor();
    expect(await page.locator('.antet-lectie h1').textContent()).toBe(title);
    await page.close();
  });
});

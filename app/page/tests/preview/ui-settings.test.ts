// The settings screen in Chromium: the progress file loaded back through the file chooser, a
// refused key, the voice volume and the theme.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import type { Page } from 'playwright-core';
import { openApp, startHarness, type Harness } from './ui-harness.ts';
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

async function openSettings(storage: Record<string, string> = {}): Promise<Page> {
  const page = await openApp(harness, '?ecran=setari', storage);
  await page.getByRole('heading', { name: 'Setări', level: 1 }).waitFor({ timeout: FIRST_PAINT_MS });
  return page;
}

/** Chooses a file through the page's file chooser, as the pupil would. */
async function chooseFile(page: Page, name: string, text: string) {
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    page.getByRole('button', { name: 'Încarcă din fișier' }).click(),
  ]);
  await chooser.setFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
}

const EXPORT = JSON.stringify({ versiune: 0, setari: [], incercari: seededAttempts(), table_desen: [], realizari: [] });
const question = (name: string) => `Încarci progresul din „${name}”? Progresul de acum va fi înlocuit complet.`;
const status = (page: Page) => page.locator('.transfer-progres .linie-stare');

describe('loading progress from a file', () => {
  it('asks each time the same file is chosen, and replaces the progress only when confirmed', async () => {
    const page = await openSettings();
    await chooseFile(page, 'progres-kovra.json', EXPORT);
    expect(await page.locator('#intrebare-import').innerText()).toBe(question('progres-kovra.json'));
    // Nothing is replaced by asking; "Renunță" drops the file.
    expect(await page.evaluate(() => localStorage.getItem('incercari'))).toBeNull();
    await page.getByRole('button', { name: 'Renunță' }).click();
    expect(await page.locator('#intrebare-import').count()).toBe(0);

    await chooseFile(page, 'progres-kovra.json', EXPORT);
    expect(await page.locator('#intrebare-import').innerText()).toBe(question('progres-kovra.json'));
    await page.getByRole('button', { name: 'Da, înlocuiește progresul' }).click();
    await expect.poll(() => status(page).innerText()).toBe('Progresul din „progres-kovra.json” a fost încărcat.');
    expect(await page.locator('#intrebare-import').count()).toBe(0);
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('incercari')))!)).toHaveLength(10);

    // The same file once more asks again.
    await chooseFile(page, 'progres-kovra.json', EXPORT);
    expect(await page.locator('#intrebare-import').innerText()).toBe(question('progres-kovra.json'));

    // The progress screen shows what was loaded.
    await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: 'Progres' }).click();
    await page.getByRole('heading', { name: 'Realizări' }).waitFor();
    expect(await page.locator('tr', { hasText: 'Viteza medie' }).first().locator('td.treapta').innerText()).toBe(
      'Știută',
    );
    await page.close();
  });

  it.each([
    ['a file that is not JSON', 'nu e json'],
    ['JSON that is not an export', '{"incercari": 3}'],
  ])('%s leaves the progress as it was', async (_what, text) => {
    const before = JSON.stringify(seededAttempts());
    const page = await openSettings({ incercari: before });
    await chooseFile(page, 'altceva.json', text);
    await page.getByRole('button', { name: 'Da, înlocuiește progresul' }).click();
    await expect
      .poll(() => status(page).innerText())
      .toMatch(/^Fișierul nu a putut fi încărcat: .+[^.]\. Progresul tău a rămas neschimbat\.$/);
    expect(await page.evaluate(() => localStorage.getItem('incercari'))).toBe(before);
    await page.close();
  });

  it('saves the progress to a downloaded file', async () => {
    const page = await openSettings({ incercari: JSON.stringify(seededAttempts()) });
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Salvează într-un fișier' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe('progres-kovra.json');
    await expect.poll(() => status(page).innerText()).toBe('Progresul a fost salvat în: progres-kovra.json');
    await page.close();
  });
});

describe('keys, volume and theme', () => {
  it('shows the refusal of a key and keeps the field; the labels say what is missing', async () => {
    const page = await openSettings();
    const gemini = page.getByLabel('Gemini (lipsește)');
    await gemini.waitFor();
    expect(await page.getByLabel('Groq, opțional (lipsește)').getAttribute('type')).toBe('password');
    expect(await gemini.getAttribute('autocomplete')).toBe('off');
    const save = page.locator('.formular-cheie').first().getByRole('button', { name: 'Salvează' });
    expect(await save.isDisabled()).toBe(true);
    await gemini.fill('   ');
    expect(await save.isDisabled()).toBe(true);
    await gemini.fill('  AIzaCheie  ');
    await save.click();
    await expect
      .poll(() => page.locator('.chei .linie-stare').innerText())
      .toBe('Cheia nu s-a putut salva: Cheile se pot schimba doar în aplicație.');
    expect(await gemini.inputValue()).toBe('  AIzaCheie  ');
    await page.close();
  });

  it.each([
    ['0', 100],
    ['abc', 100],
    ['45', 45],
  ])('a stored volume of %s shows %i', async (stored, shown) => {
    const page = await openSettings({ voce_volum: stored });
    await expect.poll(() => page.getByText(/^Volum: \d+%$/).innerText()).toBe(`Volum: ${shown}%`);
    expect(await page.getByRole('slider', { name: 'Volumul vocii' }).inputValue()).toBe(String(shown));
    await page.close();
  });

  it('stores the volume when the slider is released and the theme when it is switched', async () => {
    const page = await openSettings();
    const slider = page.getByRole('slider', { name: 'Volumul vocii' });
    await slider.focus();
    await page.keyboard.press('ArrowLeft');
    await expect.poll(() => page.evaluate(() => localStorage.getItem('voce_volum'))).toBe('95');
    expect(await page.getByText(/^Volum: \d+%$/).innerText()).toBe('Volum: 95%');

    expect(await page.getByText('Întunecată: mai odihnitoare seara.').count()).toBe(1);
    await page.getByRole('switch', { name: 'Tema întunecată' }).click({ force: true });
    expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('light');
    expect(await page.evaluate(() => localStorage.getItem('tema'))).toBe('luminoasa');
    expect(await page.getByText('Luminoasă: ca pagina unui manual.').count()).toBe(1);
    await page.close();
  });
});

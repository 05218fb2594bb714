// The progress, settings, archive and formula screens in both themes and two window sizes:
// axe-core (colour contrast included) and screenshots to look at.
import { mkdtempSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { openApp, seriousViolations, startHarness, type Harness } from './ui-harness.ts';
import { seededAttempts } from './progress-seed.ts';

// A busy machine may take long to serve a page the first time; the flows get more time too.
const FIRST_PAINT_MS = 90_000;
vi.setConfig({ testTimeout: 180_000 });

let harness: Harness;
const screenshots = mkdtempSync(path.join(os.tmpdir(), 'kovra-ui-screens-'));

beforeAll(async () => {
  harness = await startHarness();
  console.log(`screen screenshots in ${screenshots}`);
});
afterAll(async () => {
  await harness?.close();
});

/** Each screen with what shows it filled in. */
const SCREENS = [
  ['progres', 'Realizări'],
  ['setari', 'Ce știe profesorul despre mine'],
  ['arhiva', 'Arhivă de subiecte'],
  ['formule', 'Formule & Mate'],
] as const;
const THEMES = [
  ['', 'dark'],
  ['&tema=luminoasa', 'light'],
] as const;

async function openScreen(ecran: string, theme: string, heading: string): Promise<Page> {
  const page = await openApp(harness, `?ecran=${ecran}${theme}`, { incercari: JSON.stringify(seededAttempts()) });
  await page.getByRole('heading', { name: heading }).waitFor({ timeout: FIRST_PAINT_MS });
  if (ecran === 'arhiva') await page.locator('.tabel-arhiva tbody tr').first().waitFor();
  if (ecran === 'formule') await page.locator('.foaie-formule .katex').first().waitFor();
  return page;
}

describe.each(THEMES)('screens (theme %s)', (theme, themeName) => {
  it.each(SCREENS)('%s passes axe-core and is photographed at 1024×700 and 1920×1080', async (ecran, heading) => {
    const page = await openScreen(ecran, theme, heading);
    expect(await seriousViolations(page)).toEqual([]);
    for (const [width, height] of [
      [1024, 700],
      [1920, 1080],
    ]) {
      await page.setViewportSize({ width, height });
      await page.screenshot({ path: path.join(screenshots, `${ecran}-${width}-${themeName}.png`) });
    }
    // The progress screen is long: its lower half too.
    if (ecran === 'progres') {
      await page.locator('.harta-greseli tr', { hasText: 'Viteza și transformarea' }).scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(screenshots, `progres-harta-${themeName}.png`) });
      await page.locator('.curba-timpi').first().scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(screenshots, `progres-timpi-${themeName}.png`) });
      await page.getByRole('heading', { name: 'Realizări' }).scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(screenshots, `progres-realizari-${themeName}.png`) });
    }
    await page.close();
  });
});

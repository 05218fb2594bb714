// The page as a course author sees it: the real preview configuration, the built host for the
// listings and Debian's Chromium.
import { mkdtempSync, readdirSync, readFileSync, existsSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { rawGet, startServer, type RunningServer } from './server.ts';
import { launchChromium } from './ui-harness.ts';

const pageDir = path.resolve(__dirname, '../..');
const developmentCourse = path.resolve(pageDir, '../../continut');
const dataHome = mkdtempSync(path.join(os.tmpdir(), 'kovra-preview-data-'));
let running: RunningServer;
let browser: Browser;

/** Titles of the development course's chapters, read from their descriptors. */
function chapterTitles(): string[] {
  return readdirSync(developmentCourse)
    .map((entry) => path.join(developmentCourse, entry, 'capitol.json'))
    .filter((file) => existsSync(file))
    .map((file) => (JSON.parse(readFileSync(file, 'utf8')) as { titlu: string }).titlu);
}

beforeAll(async () => {
  // The host keeps its progress database in the data folder; keep the developer's own apart.
  process.env.XDG_DATA_HOME = dataHome;
  delete process.env.KOVRA_CONTINUT;
  running = await startServer({ configFile: path.join(pageDir, 'vite.preview.config.ts') });
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await running?.server.close();
  rmSync(dataHome, { recursive: true, force: true });
});

describe('the page in the preview server', () => {
  it("lists the development course's chapters", async () => {
    const titles = chapterTitles();
    expect(titles.length).toBeGreaterThan(0);
    const page = await browser.newPage();
    try {
      await page.goto(running.origin + '/');
      for (const title of titles) {
        await page.getByText(title, { exact: true }).first().waitFor({ timeout: 30_000 });
      }
    } finally {
      await page.close();
    }
  });

  it('reads a lesson and reports a missing one through the access layer', async () => {
    const chapter = readdirSync(developmentCourse)
      .sort()
      .find((e) => existsSync(path.join(developmentCourse, e, 'capitol.json')))!;
    const descriptor = JSON.parse(readFileSync(path.join(developmentCourse, chapter, 'capitol.json'), 'utf8'));
    const lesson: string = descriptor.lectii[0].fisier;
    const page = await browser.newPage();
    try {
      await page.goto(running.origin + '/');
      // Passed as text: the test runner would otherwise rewrite the dynamic import.
      const [text, failure] = (await page.evaluate(`(async () => {
        const access = await import('/src/access/index.ts');
        const missing = await access.citeste_lectie(${JSON.stringify(chapter)}, 'lipsă.md').catch(access.failureText);
        return [await access.citeste_lectie(${JSON.stringify(chapter)}, ${JSON.stringify(lesson)}), missing];
      })()`)) as [string, string];
      expect(text).toBe(readFileSync(path.join(developmentCourse, chapter, lesson), 'utf8'));
      expect(failure).toBe(`Nu există fișierul ${path.join(developmentCourse, chapter, 'lipsă.md')}`);
    } finally {
      await page.close();
    }
  });

  it("answers the chapter listing with the host's JSON", async () => {
    const answer = await rawGet(running.port, '/__continut/capitole');
    expect(answer.status, answer.body).toBe(200);
    expect((JSON.parse(answer.body) as { titlu: string }[]).map((c) => c.titlu).sort()).toEqual(chapterTitles().sort());
  });

  it('refuses a request that climbs out of the course', async () => {
    for (const target of ['/__continut/../app/page/package.json', '/__continut/%2e%2e/README.md']) {
      const answer = await rawGet(running.port, target);
      expect(answer.status, target).toBe(403);
      expect(answer.body).toMatch(/^Cale nepermisă: „/);
    }
  });
});

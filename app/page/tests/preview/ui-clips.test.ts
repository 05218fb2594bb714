// The clip player in Chromium on the development course's clip, driven by a stand-in audio clock
// that the test moves by hand: markers, the question, Space, continuing, the volume, the end.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { parseScenario } from '../../src/engine/clips/scenario.ts';
import { clockText } from '../../src/engine/clips/voice-timings.ts';
import { developmentCourse, openApp, startHarness, type Harness } from './ui-harness.ts';

const CLIP_DIR = path.join(developmentCourse, '02-miscarea', 'clipuri');
const script = readFileSync(path.join(CLIP_DIR, 'relativitate.md'), 'utf8');
const scenario = parseScenario(script);
const timings = JSON.parse(readFileSync(path.join(CLIP_DIR, 'relativitate.timpi.json'), 'utf8')) as {
  cuvinte: { t: number }[];
  durata: number;
};
const question = scenario.intrebari[0];
const questionTime = timings.cuvinte[question.dupaCuvant + 1].t - 0.05;

let harness: Harness;
beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/** Replaces the audio by clocks whose position the test sets; window.voce is the clip's under test. */
async function installStandInVoice(page: Page): Promise<void> {
  // Passed as text: the test runner would otherwise rewrite the dynamic import.
  await page.evaluate(`(async () => {
    const { useVoiceFactory } = await import('/src/ui/clips/voice.ts');
    useVoiceFactory((src, clip) => {
      const listeners = [];
      const voice = {
        pozitie: 0, volum: 1, playing: false,
        play() { this.playing = true; return Promise.resolve(); },
        pause() { this.playing = false; },
        rewind() { this.pozitie = 0; },
        onEnded(listener) { listeners.push(listener); },
        dispose() {},
        end(at) { this.pozitie = at; this.playing = false; listeners.forEach((l) => l()); },
      };
      if (clip === '02-miscarea/relativitate') window.voce = voice;
      return voice;
    });
  })()`);
}

interface Voice {
  pozitie: number;
  volum: number;
  playing: boolean;
}

const voice = (page: Page) => page.evaluate(`({ ...window.voce })`) as Promise<Voice>;
const seek = (page: Page, seconds: number) => page.evaluate(`window.voce.pozitie = ${seconds}`);
const player = (page: Page) => page.getByRole('region', { name: 'Clip: Mișcarea depinde de reper' });
const phase = (page: Page) => player(page).getAttribute('data-faza');
const fired = async (page: Page) => Number(await player(page).getAttribute('data-indicatoare'));

/** The app with the stand-in voice, on lesson 2.1 and its clip; `script` replaces the scenario. */
async function openClip(storage: Record<string, string> = {}, replacement?: string): Promise<Page> {
  const page = await openApp(harness, '', storage);
  if (replacement !== undefined) {
    await page.route('**/__continut/02-miscarea/clipuri/relativitate.md*', (route) =>
      route.fulfill({ status: 200, contentType: 'text/markdown; charset=utf-8', body: replacement }),
    );
  }
  await page.locator('.antet-lectie').waitFor();
  await installStandInVoice(page);
  await page.getByRole('navigation', { name: 'Cuprins' }).getByRole('button', { name: /^2\.1/ }).click();
  await page.locator('.clip-loc[data-clip="relativitate"]').waitFor();
  return page;
}

/** Waits until the frame loop has seen the position (a few frames). */
async function frames(page: Page): Promise<void> {
  await page.evaluate(
    () =>
      new Promise<void>((done) =>
        requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => done()))),
      ),
  );
}

describe('clip player', () => {
  it('pauses at the question, ignores Space there, and resumes from the same point once answered', async () => {
    const page = await openClip({ voce_volum: '40' });
    try {
      const start = player(page).getByRole('button', { name: `Pornește: ${scenario.titlu}` });
      await start.waitFor();
      expect(await start.innerText()).toContain(clockText(timings.durata));
      await start.click();
      await page.waitForFunction(() => (window as unknown as { voce: Voice }).voce.playing);
      expect((await voice(page)).volum).toBeCloseTo(0.4, 9);
      expect(await phase(page)).toBe('ruleaza');

      await seek(page, questionTime - 0.1);
      await frames(page);
      expect(await phase(page)).toBe('ruleaza');
      const before = scenario.indicatoare.filter((m) => timings.cuvinte[m.cuvant].t <= questionTime - 0.1).length;
      expect(await fired(page)).toBe(before);
      await expect.poll(() => player(page).locator('.clip-subtitrare .rostit').count()).toBeGreaterThan(0);

      await seek(page, questionTime + 0.01);
      const dialog = page.getByRole('dialog', { name: 'Întrebare' });
      await dialog.waitFor();
      expect(await phase(page)).toBe('intrebare');
      expect((await voice(page)).playing).toBe(false);
      expect(await player(page).getByRole('button', { name: 'Pornește', exact: true }).isDisabled()).toBe(true);

      await player(page).focus();
      await page.keyboard.press('Space');
      await frames(page);
      expect(await phase(page)).toBe('intrebare');
      expect((await voice(page)).playing).toBe(false);

      const options = dialog.locator('.clip-varianta');
      await options.nth(0).click();
      expect(await options.nth(0).getAttribute('class')).toContain('gresit');
      expect(await options.nth(2).isEnabled()).toBe(true);
      await options.nth(question.corect).click();
      expect(await options.nth(question.corect).getAttribute('class')).toContain('corect');
      for (let i = 0; i < question.variante.length; i++) expect(await options.nth(i).isDisabled()).toBe(true);
      await dialog.getByText(question.explicatie).waitFor();
      await dialog.getByRole('button', { name: 'Continuă clipul' }).click();

      await page.waitForFunction(() => (window as unknown as { voce: Voice }).voce.playing);
      expect(await phase(page)).toBe('ruleaza');
      expect(await dialog.count()).toBe(0);
      expect((await voice(page)).pozitie).toBeCloseTo(questionTime + 0.01, 9);
      await frames(page);
      expect(await dialog.count()).toBe(0);

      await player(page).focus();
      await page.keyboard.press('Space');
      expect(await phase(page)).toBe('pauza');
      expect((await voice(page)).playing).toBe(false);
      await page.keyboard.press('Space');
      await expect.poll(() => phase(page)).toBe('ruleaza');
    } finally {
      await page.close();
    }
  });

  it('asks a question after the last word just before the end, and fires a marker at the very end when the audio ends', async () => {
    const lastQuestion = '::: intrebare id=ultima corect=0\nAi înțeles?\n- da\n- nu\n:::';
    const withEnd = `${script.trimEnd()}{fara-eticheta}\n\n${lastQuestion}\n`;
    const total = parseScenario(withEnd).indicatoare.length;
    const page = await openClip({}, withEnd);
    try {
      await player(page)
        .getByRole('button', { name: /^Pornește: / })
        .click();
      await page.waitForFunction(() => (window as unknown as { voce: Voice }).voce.playing);
      expect((await voice(page)).volum).toBe(1);
      const dialog = page.getByRole('dialog', { name: 'Întrebare' });
      const answer = async () => {
        await dialog.locator('.clip-varianta').nth(0).click();
        await dialog.getByRole('button', { name: 'Continuă clipul' }).click();
        await page.waitForFunction(() => (window as unknown as { voce: Voice }).voce.playing);
      };
      // The first question is answered on the way; it is not the subject here.
      await seek(page, questionTime + 0.01);
      await dialog.locator('.clip-varianta').nth(question.corect).click();
      await dialog.getByRole('button', { name: 'Continuă clipul' }).click();
      await page.waitForFunction(() => (window as unknown as { voce: Voice }).voce.playing);

      await seek(page, timings.durata - 0.06);
      await frames(page);
      expect(await dialog.count()).toBe(0);
      expect(await fired(page)).toBe(total - 1);
      await seek(page, timings.durata - 0.04);
      await dialog.getByText('Ai înțeles?').waitFor();
      await answer();
      await page.evaluate(`window.voce.end(${timings.durata})`);
      await expect.poll(() => fired(page)).toBe(total);
      expect(await phase(page)).toBe('final');
      expect(await player(page).locator('.clip-timp').innerText()).toBe(
        `${clockText(timings.durata)} / ${clockText(timings.durata)}`,
      );

      await player(page).getByRole('button', { name: 'Reia clipul' }).click();
      await expect.poll(() => phase(page)).toBe('ruleaza');
      expect((await voice(page)).pozitie).toBe(0);
      expect(await fired(page)).toBeLessThan(total);
    } finally {
      await page.close();
    }
  });

  it('refuses a clip whose text changed after its voice was made', async () => {
    const page = await openClip({}, script.replace('șosea dreaptă', 'șosea lungă'));
    try {
      const alert = page.locator('.clip-loc[data-clip="relativitate"]').getByRole('alert');
      await alert.waitFor();
      expect(await alert.innerText()).toBe(
        'Clipul „relativitate”: Textul clipului s-a schimbat după ce a fost generată vocea. Generează vocea din nou cu unelte/voce.',
      );
      expect(await player(page).count()).toBe(0);
    } finally {
      await page.close();
    }
  });
});

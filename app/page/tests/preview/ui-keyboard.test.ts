// The exercise window with the keyboard alone, as a screen-reader user meets it: each verdict
// arrives as a new element of the live region, and focus is always somewhere useful.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, planFor, startHarness, type Harness, type Plan } from './ui-harness.ts';

let harness: Harness;

beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/** What has the focus: its tag, accessible label or text, and field state. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement as HTMLElement | null;
    return {
      tag: el?.tagName.toLowerCase() ?? '',
      name: (el?.getAttribute('aria-label') ?? el?.textContent ?? '').trim(),
      invalid: el?.getAttribute('aria-invalid') ?? null,
    };
  });

const announcements = (page: Page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[role="dialog"] [aria-live="polite"] > *')].map((el) =>
      (el.textContent ?? '').trim(),
    ),
  );

/** Presses Tab until the focused element matches, as a pupil without a mouse would. */
async function tabTo(page: Page, matches: (f: Awaited<ReturnType<typeof focused>>) => boolean) {
  if (matches(await focused(page))) return;
  for (let i = 0; i < 80; i++) {
    await page.keyboard.press('Tab');
    if (matches(await focused(page))) return;
  }
  throw new Error(`Tab never reached the control; last focus: ${JSON.stringify(await focused(page))}`);
}

/** Waits until the live region holds more than `before` announcements, and returns the first new one. */
async function nextAnnouncement(page: Page, before: number): Promise<string> {
  await page.waitForFunction(
    (n) => document.querySelectorAll('[role="dialog"] [aria-live="polite"] > *').length > n,
    before,
  );
  return (await announcements(page))[before];
}

async function typeAnswer(page: Page, valoare: string, unitate: string, withUnit: boolean) {
  await tabTo(page, (f) => f.tag === 'input' && f.name.startsWith('Valoarea'));
  await page.keyboard.press('Control+A');
  await page.keyboard.type(valoare);
  if (withUnit) {
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type(unitate);
    await page.keyboard.press('Shift+Tab');
  }
  await page.keyboard.press('Enter');
}

describe('exercise window with the keyboard alone', () => {
  it('answers a multiple-choice and a numeric exercise, hearing each verdict', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.bloc-set .linie-scor').first().waitFor();
      await page.getByRole('button', { name: 'Începe exercițiile' }).first().focus();
      await page.keyboard.press('Enter');
      const window = page.getByRole('dialog');
      await window.locator('.card-exercitiu').waitFor();
      const total = Number((await window.locator('.pozitie').innerText()).split('/')[1]);
      const plans: Plan[] = [];
      for (let i = 0; i < total; i++) plans.push(await planFor(page, i));
      const choice = plans.findIndex((p) => p.tip === 'grila');
      const numeric = plans.findIndex((p) => p.tip === 'numeric');
      expect(choice).toBeGreaterThanOrEqual(0);
      expect(numeric).toBeGreaterThanOrEqual(0);

      let at = 0;
      let said = 0;
      const goTo = async (index: number) => {
        for (; at < index; at++) {
          await tabTo(page, (f) => f.name.startsWith('Exercițiul următor'));
          await page.keyboard.press('Enter');
          // Moving on starts reading at the new exercise's heading.
          await page.waitForFunction(
            (n) => document.activeElement?.getAttribute('aria-label') === `Exercițiul ${n}`,
            at + 2,
          );
          expect(await focused(page)).toMatchObject({ tag: 'h2', name: `Exercițiul ${at + 2}` });
        }
      };

      const answerChoice = async () => {
        // Multiple choice: a wrong option, then the right one.
        await goTo(choice);
        const grila = plans[choice];
        const letter = (n: number) => `${String.fromCharCode(97 + n)})`;
        await tabTo(page, (f) => f.name.startsWith(letter(grila.gresit as number)));
        await page.keyboard.press('Enter');
        await tabTo(page, (f) => f.name === 'Verifică');
        said = (await announcements(page)).length;
        await page.keyboard.press('Enter');
        expect(await nextAnnouncement(page, said)).toMatch(/^Greșit/);
        await page.waitForFunction(
          (n) => document.querySelectorAll('[role="dialog"] [aria-live] > *').length > n,
          said + 1,
        );
        expect((await announcements(page)).at(-1)).toMatch(/^Indiciul 1\./);
        expect(await focused(page)).toMatchObject({ name: 'Verifică' });

        await tabTo(page, (f) => f.name.startsWith(letter(grila.corect as number)));
        await page.keyboard.press('Enter');
        await tabTo(page, (f) => f.name === 'Verifică');
        said = (await announcements(page)).length;
        await page.keyboard.press('Enter');
        expect(await nextAnnouncement(page, said)).toMatch(/^Corect/);
        // "Verifică" is gone: focus is on the next thing to do, not lost on the page.
        await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
        expect((await focused(page)).name).toMatch(/Vezi rezolvarea|Exercițiul următor|Exercițiile nerezolvate/);
      };

      const answerNumeric = async () => {
        // Numeric: the givens, a wrong value, then the right answer.
        await goTo(numeric);
        const plan = plans[numeric];
        for (const given of plan.date!) {
          await tabTo(page, (f) => f.name === `Valoarea lui ${given.simbol}`);
          await page.keyboard.type(given.valoare);
          if (given.unitate.trim() !== '') {
            await page.keyboard.press('Tab');
            await page.keyboard.type(given.unitate);
          }
        }
        if (plan.date!.length > 0) {
          await tabTo(page, (f) => f.name === 'Verifică datele');
          await page.keyboard.press('Enter');
          await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label')?.startsWith('Valoarea'));
        }
        const withUnit = plan.raspuns!.unitate.trim() !== '';
        said = (await announcements(page)).length;
        await typeAnswer(page, String(Number(plan.raspuns!.valoare) * 2 + 7), plan.raspuns!.unitate, withUnit);
        expect(await nextAnnouncement(page, said)).toMatch(/^Greșit/);
        const afterWrong = await focused(page);
        expect(afterWrong.tag).toBe('input');
        expect(afterWrong.invalid).toBe('true');

        said = (await announcements(page)).length;
        await typeAnswer(page, plan.raspuns!.valoare, plan.raspuns!.unitate, withUnit);
        expect(await nextAnnouncement(page, said)).toMatch(/^Corect/);
        await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
        expect((await focused(page)).name).toMatch(/Vezi rezolvarea|Exercițiul următor|Exercițiile nerezolvate/);
      };

      if (choice < numeric) {
        await answerChoice();
        await answerNumeric();
      } else {
        await answerNumeric();
        await answerChoice();
      }
    } finally {
      await page.close();
    }
  });

  it('skips to the lesson, and a lesson chosen in the contents gets the focus at its title', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.pagina-lectie h1').waitFor();
      await page.keyboard.press('Tab');
      expect(await focused(page)).toMatchObject({ tag: 'a', name: 'Sari la lecție' });
      await page.keyboard.press('Enter');
      expect((await focused(page)).tag).toBe('main');

      const other = page.locator('.lectie-buton:not(.activ)').first();
      const title = await other.locator('.lectie-titlu').innerText();
      await other.focus();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.tagName === 'H1');
      expect((await focused(page)).name).toBe(title.trim());
    } finally {
      await page.close();
    }
  });
});

// The exercise window with the keyboard alone, as a screen-reader user meets it: each verdict
// arrives as a new element of the live region, and focus is always somewhere useful.
import { createRequire } from 'node:module';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openApp, planFor, startHarness, type Harness, type Plan } from './ui-harness.ts';

let harness: Harness;

beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/** What has the focus: its tag, role, the name a screen reader gives it, and field state. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement as HTMLElement | null;
    // The text a screen reader hears: without the aria-hidden parts (KaTeX's visual copy, the
    // heading's visible full stop).
    const heard = (node: HTMLElement) => {
      const copy = node.cloneNode(true) as HTMLElement;
      copy.querySelectorAll('[aria-hidden="true"]').forEach((hidden) => hidden.remove());
      return (copy.textContent ?? '').replace(/\s+/g, ' ').trim();
    };
    return {
      tag: el?.tagName.toLowerCase() ?? '',
      role: el?.getAttribute('role') ?? '',
      name: el ? (el.getAttribute('aria-label') ?? heard(el)) : '',
      invalid: el?.getAttribute('aria-invalid') ?? null,
      checked: el?.getAttribute('aria-checked') ?? null,
      // The place of a radio in its group.
      position: el?.closest('[role="radiogroup"]')
        ? [...el.closest('[role="radiogroup"]')!.querySelectorAll('[role="radio"]')].indexOf(el)
        : -1,
      describedBy: (el?.getAttribute('aria-describedby') ?? '')
        .split(' ')
        .filter(Boolean)
        .map((id) => (document.getElementById(id)?.textContent ?? '').trim()),
    };
  });
type Focus = Awaited<ReturnType<typeof focused>>;

const announcements = (page: Page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[role="dialog"] [aria-live="polite"] > *')].map((el) =>
      (el.textContent ?? '').trim(),
    ),
  );

/** Presses Tab (or Shift+Tab) until the focused element matches, as a pupil without a mouse would. */
async function tabTo(page: Page, matches: (f: Focus) => boolean, key = 'Tab') {
  if (matches(await focused(page))) return;
  for (let i = 0; i < 80; i++) {
    await page.keyboard.press(key);
    if (matches(await focused(page))) return;
  }
  throw new Error(`${key} never reached the control; last focus: ${JSON.stringify(await focused(page))}`);
}

/** Waits until the live region holds `count` announcements more than `before`, and returns the new ones. */
async function newAnnouncements(page: Page, before: number, count = 1): Promise<string[]> {
  await page.waitForFunction(
    (n) => document.querySelectorAll('[role="dialog"] [aria-live="polite"] > *').length >= n,
    before + count,
  );
  return (await announcements(page)).slice(before);
}

async function nextAnnouncement(page: Page, before: number): Promise<string> {
  return (await newAnnouncements(page, before))[0];
}

const letter = (n: number) => `${String.fromCharCode(97 + n)})`;
const isNextAction = (f: Focus) =>
  f.tag === 'button' && /Vezi rezolvarea|Exercițiul următor|Exercițiile nerezolvate/.test(f.name);

/**
 * Reaches a radio group with Tab (or Shift+Tab), where only one choice is a Tab stop, then moves
 * with the arrow keys, which choose as they move, until choice `index` is chosen.
 */
async function arrowTo(page: Page, index: number, key = 'Tab') {
  await tabTo(page, (f) => f.role === 'radio', key);
  for (let i = 0; i < 10 && (await focused(page)).position !== index; i++) await page.keyboard.press('ArrowDown');
  // The first choice is a Tab stop before anything is chosen; Space chooses it.
  if ((await focused(page)).checked !== 'true') await page.keyboard.press('Space');
  expect(await focused(page)).toMatchObject({ role: 'radio', checked: 'true', position: index });
}

/** Presses "Verifică" from the chosen option, and returns what the live region says next. */
async function check(page: Page, count = 1): Promise<string[]> {
  await tabTo(page, (f) => f.name === 'Verifică');
  const before = (await announcements(page)).length;
  await page.keyboard.press('Enter');
  return newAnnouncements(page, before, count);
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

/** Playwright's accessibility snapshot of a part of the page, as YAML lines. */
const tree = (locator: Locator) => locator.ariaSnapshot();

describe('exercise window with the keyboard alone', () => {
  it('does an exercise of each kind, hearing every verdict, with the focus where the next step is', async () => {
    const page = await openApp(harness);
    try {
      await page.locator('.bloc-set .linie-scor').first().waitFor();
      await page.getByRole('button', { name: 'Începe exercițiile' }).first().focus();
      await page.keyboard.press('Enter');
      const dialog = page.getByRole('dialog');
      const card = dialog.locator('.card-exercitiu');
      await card.waitFor();
      const total = Number((await dialog.locator('.pozitie').innerText()).split('/')[1]);
      const plans: Plan[] = [];
      for (let i = 0; i < total; i++) plans.push(await planFor(page, i));
      // The first exercise of each kind; for numeric, one with the givens to copy.
      const chosen = new Map<string, number>();
      plans.forEach((plan, i) => {
        const wanted = plan.tip !== 'numeric' || plan.date!.length > 0;
        if (wanted && !chosen.has(plan.tip)) chosen.set(plan.tip, i);
      });
      expect([...chosen.keys()].sort()).toEqual([
        'adevarat-fals',
        'gaseste-greseala',
        'grila',
        'numeric',
        'pas-cu-pas',
      ]);

      let at = 0;
      const goTo = async (index: number) => {
        for (; at < index; at++) {
          await tabTo(page, (f) => f.name.startsWith('Exercițiul următor'));
          await page.keyboard.press('Enter');
          // Moving on starts reading at the new exercise's heading, named in full.
          await page.waitForFunction(() => document.activeElement?.tagName === 'H2');
          expect(await focused(page)).toMatchObject({ tag: 'h2', name: `Exercițiul ${at + 2}` });
        }
        expect(await tree(card.locator('header'))).toContain(`- heading "Exercițiul ${index + 1}" [level=2]`);
      };
      const finished = async () => {
        await page.waitForFunction(() => document.activeElement?.tagName === 'BUTTON');
        expect(isNextAction(await focused(page)), JSON.stringify(await focused(page))).toBe(true);
      };

      const byKind: Record<string, (plan: Plan) => Promise<void>> = {
        grila: async (plan) => {
          const wrong = plan.gresit as number;
          const right = plan.corect as number;
          await arrowTo(page, wrong);
          expect((await focused(page)).name.startsWith(letter(wrong))).toBe(true);
          const options = await tree(card.getByRole('radiogroup', { name: 'Variantele de răspuns' }));
          expect(options).toMatch(new RegExp(`radio "${letter(wrong).replace(')', '\\)')}[^"]*" \\[checked\\]`));
          expect(options.match(/- radio /g)).toHaveLength(await card.getByRole('radio').count());
          const [verdict] = await check(page);
          expect(verdict).toMatch(/^Greșit/);
          expect(await focused(page)).toMatchObject({ name: 'Verifică' });
          await page.waitForFunction(
            (n) => document.querySelectorAll('[role="dialog"] [aria-live] > *').length > n,
            (await announcements(page)).length - 1,
          );
          expect((await announcements(page)).at(-1)).toMatch(/^Indiciul 1\./);

          await arrowTo(page, right, 'Shift+Tab');
          expect((await check(page))[0]).toMatch(/^Corect/);
          await finished();
        },

        numeric: async (plan) => {
          // The givens: one copied wrong is marked and described by its message.
          const [first, ...rest] = plan.date!;
          const fill = async (given: { simbol: string; valoare: string; unitate: string }, valoare: string) => {
            await tabTo(page, (f) => f.name === `Valoarea lui ${given.simbol}`);
            await page.keyboard.press('Control+A');
            await page.keyboard.type(valoare);
            if (given.unitate.trim() !== '') {
              await page.keyboard.press('Tab');
              await page.keyboard.press('Control+A');
              await page.keyboard.type(given.unitate);
            }
          };
          await fill(first, String(Number(first.valoare) + 1));
          for (const given of rest) await fill(given, given.valoare);
          const before = (await announcements(page)).length;
          await page.keyboard.press('Enter');
          expect(await nextAnnouncement(page, before)).toBe(
            `${first.simbol}: Recitește enunțul: valoarea nu e cea din problemă.`,
          );
          await tabTo(page, (f) => f.name === `Valoarea lui ${first.simbol}`, 'Shift+Tab');
          const wrongGiven = await focused(page);
          expect(wrongGiven.invalid).toBe('true');
          expect(wrongGiven.describedBy).toEqual(['Recitește enunțul: valoarea nu e cea din problemă.']);
          await page.keyboard.press('Control+A');
          await page.keyboard.type(first.valoare);
          await page.keyboard.press('Enter');
          // The givens lock; the answer's field takes the focus.
          await page.waitForFunction(() => document.activeElement?.getAttribute('aria-label')?.startsWith('Valoarea'));
          expect((await focused(page)).name).not.toBe(`Valoarea lui ${first.simbol}`);

          const withUnit = plan.raspuns!.unitate.trim() !== '';
          let said = (await announcements(page)).length;
          await typeAnswer(page, String(Number(plan.raspuns!.valoare) * 2 + 7), plan.raspuns!.unitate, withUnit);
          expect(await nextAnnouncement(page, said)).toMatch(/^Greșit/);
          const afterWrong = await focused(page);
          expect(afterWrong).toMatchObject({ tag: 'input', invalid: 'true' });
          expect(afterWrong.describedBy[0]).toBe('greșit');

          said = (await announcements(page)).length;
          await typeAnswer(page, plan.raspuns!.valoare, plan.raspuns!.unitate, withUnit);
          expect(await nextAnnouncement(page, said)).toMatch(/^Corect/);
          await finished();
        },

        'adevarat-fals': async (plan) => {
          const position = (value: boolean) => (value ? 0 : 1);
          expect(await tree(card.getByRole('radiogroup', { name: 'Adevărat sau fals' }))).toContain(
            '- radio "A, adevărat"',
          );
          await arrowTo(page, position(plan.gresit as boolean));
          expect((await check(page))[0]).toMatch(/^Greșit/);

          await arrowTo(page, position(plan.corect as boolean), 'Shift+Tab');
          // A right truth value: the second question is said, and the focus waits at its choices.
          expect(await check(page, 2)).toEqual(['Corect.', 'Bine. Acum alege de ce:']);
          await page.waitForFunction(() => document.activeElement?.getAttribute('role') === 'radio');
          expect(await focused(page)).toMatchObject({ role: 'radio', position: 0 });
          expect((await focused(page)).name.startsWith('a)')).toBe(true);
          const reasons = await tree(card.getByRole('radiogroup', { name: 'Justificările' }));
          expect(reasons).toMatch(/radio "a\)/);
          expect(await tree(card.getByRole('radiogroup', { name: 'Adevărat sau fals' }))).toMatch(/\[disabled\]/);

          await arrowTo(page, plan.justificare!);
          expect((await check(page))[0]).toMatch(/^Corect/);
          await finished();
        },

        'gaseste-greseala': async (plan) => {
          expect(await tree(card)).toContain('- radiogroup "Rândurile rezolvării"');
          await arrowTo(page, plan.corect as number);
          expect((await check(page))[0]).toMatch(/^Corect/);
          await finished();
        },

        'pas-cu-pas': async (plan) => {
          const steps = plan.pasi!;
          for (const [i, step] of steps.entries()) {
            const said = (await announcements(page)).length;
            await typeAnswer(page, step.valoare, step.unitate, step.unitate.trim() !== '');
            if (i === steps.length - 1) {
              expect(await nextAnnouncement(page, said)).toMatch(/^Corect/);
              break;
            }
            // A passed step: the next step's question is said and its field has the focus.
            const [verdict, question] = await newAnnouncements(page, said, 2);
            expect(verdict).toMatch(/^Corect/);
            const shown = await card
              .locator('.pasi > li')
              .nth(i + 1)
              .locator('.text-bogat')
              .first()
              .textContent();
            expect(question).toBe(shown!.trim());
            await page.waitForFunction(() => document.activeElement?.tagName === 'INPUT');
            expect(
              await page.evaluate(
                (n) => document.activeElement?.closest('.pasi > li') === document.querySelectorAll('.pasi > li')[n],
                i + 1,
              ),
            ).toBe(true);
          }
          await finished();
        },
      };

      for (const index of [...chosen.values()].sort((a, b) => a - b)) {
        await goTo(index);
        await byKind[plans[index].tip](plans[index]);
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

  it.each(['', '?tema=luminoasa'])(
    'gives the lesson an outline a screen reader can walk, axe-clean (%s)',
    async (query) => {
      const page = await openApp(harness, query);
      try {
        await page.locator('.pagina-lectie h1').waitFor();
        // A lesson with figures, a chart and sections.
        await page.locator('.lectie-buton', { hasText: /^1\.3/ }).click();
        await page.locator('.figura-buton img').first().waitFor();
        // The lesson's title is the first heading; the contents menu has none.
        const levels = await page.evaluate(() =>
          [...document.querySelectorAll('h1, h2, h3, h4, [role="heading"]')]
            .filter((h) => h.getAttribute('role') !== 'none' && !h.closest('[aria-hidden="true"]'))
            .map((h) => [Number(h.tagName.slice(1)), (h.textContent ?? '').trim()] as const),
        );
        expect(levels[0]).toEqual([1, await page.locator('.pagina-lectie h1').innerText()]);
        expect(await tree(page.getByRole('navigation', { name: 'Cuprins' }))).not.toMatch(/heading/);
        // No level is skipped on the way down.
        levels.forEach(([level], i) => {
          if (i > 0)
            expect(level, JSON.stringify(levels.slice(i - 1, i + 1))).toBeLessThanOrEqual(levels[i - 1][0] + 1);
        });
        // A figure is read once: its button says what it does, its caption what it shows.
        const figure = page.locator('figure.figura').first();
        const caption = (await figure.locator('figcaption').innerText()).trim();
        const figureTree = await tree(figure);
        expect(figureTree).toContain('button "Deschide pe tot ecranul ca să desenezi pe fotografie"');
        // The caption's text once in the reading; the figure is named by it, the button is not.
        const texts = figureTree.split('\n').filter((line) => line.trim().startsWith('- text:'));
        expect(texts.filter((line) => line.includes(caption.slice(-20)))).toHaveLength(1);

        await page.addScriptTag({ path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') });
        const violations = (await page.evaluate(
          `axe.run(document, { resultTypes: ['violations'], rules: { 'color-contrast': { enabled: true } } }).then((r) => r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical' || v.id === 'heading-order').map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')))`,
        )) as string[];
        expect(violations).toEqual([]);
      } finally {
        await page.close();
      }
    },
  );
});

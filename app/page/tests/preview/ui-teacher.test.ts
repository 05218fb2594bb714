// The AI teacher in the browser, with the host's teacher command answering from a script: a hint
// on a numeric exercise, a leaking answer refused twice, a drawing on the board, one note when
// the lesson changes, and the memory panel's notes.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { installScriptedHost, type ScriptedTeacher } from './scripted-host.ts';
import { FIXED_TIME, planFor, solve, startHarness, type Harness } from './ui-harness.ts';

// Every host call starts the built host once, so a flow takes a while on a busy machine.
vi.setConfig({ testTimeout: 240_000 });

let harness: Harness;

beforeAll(async () => {
  harness = await startHarness();
});

afterAll(async () => {
  await harness?.close();
});

async function openWithTeacher(query = ''): Promise<{ page: Page; teacher: ScriptedTeacher }> {
  const page = await harness.browser.newPage({ viewport: { width: 1400, height: 900 } });
  const teacher = await installScriptedHost(page);
  await page.clock.setFixedTime(FIXED_TIME);
  await page.goto(`${harness.origin}/${query}`);
  return { page, teacher };
}

/** Opens the unit-conversions set and moves past its first exercise to the numeric one. */
async function openNumericExercise(page: Page): Promise<void> {
  await page.evaluate(
    `import('/src/engine/exercise-mode.ts').then((m) => m.openSet('01-marimi-fizice', 'transformari'))`,
  );
  const window = page.getByRole('dialog');
  await window.locator('.card-exercitiu').waitFor();
  await solve(page, await planFor(page, 0), false);
  await window.getByRole('button', { name: /Exercițiul următor/ }).click();
  await window.locator('.raspuns-numeric').waitFor();
}

const SLOW = { timeout: 60_000 };

const panel = (page: Page) => page.getByRole('complementary', { name: 'Profesorul' });
const lastTeacherText = async (page: Page) =>
  (await panel(page).locator('.mesaj-profesor').last().textContent())?.trim();

describe('the teacher in the browser', () => {
  it('gives a hint on a numeric exercise, refuses a leak twice, and draws on the board', async () => {
    const { page, teacher } = await openWithTeacher();
    try {
      await page.locator('.bloc-set').first().waitFor();
      await openNumericExercise(page);
      await page.getByRole('button', { name: 'Profesorul' }).click();
      await expect.poll(() => panel(page).textContent(), SLOW).toContain('Te ajută la exercițiul de acum');

      teacher.answer('Un kilometru are **o mie** de metri. Cu cât înmulțești?');
      await panel(page).getByRole('button', { name: 'Un indiciu' }).click();
      await expect.poll(() => panel(page).locator('.mesaj-profesor strong').textContent(), SLOW).toBe('o mie');
      const [hintRequest] = teacher.conversations;
      expect(hintRequest[0].text).toContain('<exercitiu>\nEnunț: Distanța');
      expect(hintRequest.at(-1)).toEqual({ rol: 'user', text: 'Dă-mi un indiciu pentru pasul la care sunt.' });

      const result = (await page.evaluate(
        `import('/src/ui/teacher/teacher-context.ts').then((m) => m.teacherContext().exercitiu.garda.final[0])`,
      )) as number;
      const leak = `Simplu: $d = ${String(result).replace('.', '{,}')}\\ \\text{m}$.`;
      teacher.answer(leak, leak);
      await panel(page).getByLabel('Întrebarea ta').fill('Cât iese?');
      await panel(page).getByRole('button', { name: 'Trimite' }).click();
      await expect
        .poll(() => lastTeacherText(page), SLOW)
        .toBe('Pornește de la ce se cere: ce mărime trebuie aflată și ce relație o leagă de datele problemei?');
      expect(await panel(page).textContent()).not.toContain('Simplu');
      expect(teacher.conversations).toHaveLength(3);
      expect(teacher.conversations[2].at(-1)?.text).toMatch(
        /^Răspunsul tău a fost respins automat: a dat rezultatul final\./,
      );

      teacher.answer(
        'Uite pe tablă. <tabla>{"elemente":[{"tip":"vector","culoare":"verde","de":[60,300],"la":[420,300]},' +
          '{"tip":"text","poz":[60,260],"text":"1 km = 1000 m"}]}</tabla>',
      );
      await panel(page).getByRole('button', { name: 'Arată pe tablă' }).click();
      await expect.poll(() => lastTeacherText(page), SLOW).toBe('Uite pe tablă.');
      await expect.poll(() => panel(page).getAttribute('class'), SLOW).toContain('la-stanga');
      const cheie = await page.locator('.tabla').getAttribute('data-cheie');
      await expect
        .poll(async () => (await teacher.invoke<string | null>('tabla_citeste', { cheie })) ?? '', SLOW)
        .toContain('1 km = 1000 m');
    } finally {
      await page.close();
    }
  });

  it('stores one note when the lesson changes, and the memory panel lists and deletes it', async () => {
    const { page, teacher } = await openWithTeacher();
    try {
      await page.locator('.bloc-set').first().waitFor();
      await page.getByRole('button', { name: 'Profesorul' }).click();
      teacher.answer('Mărimea fizică e o proprietate care se poate **măsura**.');
      await panel(page).getByLabel('Întrebarea ta').fill('Ce e o mărime fizică?');
      await panel(page).getByRole('button', { name: 'Trimite' }).click();
      await expect.poll(() => panel(page).locator('.mesaj-profesor strong').textContent(), SLOW).toBe('măsura');

      teacher.answer((mesaje) =>
        mesaje[1].text.startsWith('Elev: Ce e o mărime fizică?') ? 'A întrebat ce e o mărime fizică.' : 'altceva',
      );
      await page.locator('.lectie-buton').nth(1).click();
      await expect.poll(() => panel(page).textContent(), SLOW).toContain('Scrie ce nu ai înțeles din lecție.');
      await expect
        .poll(async () => (await teacher.invoke<{ text: string }[]>('notite_lista')).map((n) => n.text), SLOW)
        .toEqual(['A întrebat ce e o mărime fizică.']);
      expect(teacher.conversations).toHaveLength(2);

      await page.goto(`${harness.origin}/?ecran=setari`);
      const memory = page.getByRole('region', { name: 'Ce știe profesorul despre mine' });
      await memory.getByText('A întrebat ce e o mărime fizică.').waitFor();
      await memory.getByRole('button', { name: 'Șterge notița' }).click();
      await memory.getByText('Încă nu are notițe. Le scrie singur după fiecare discuție cu tine.').waitFor();
      expect(await teacher.invoke('notite_lista')).toEqual([]);
    } finally {
      await page.close();
    }
  });
});

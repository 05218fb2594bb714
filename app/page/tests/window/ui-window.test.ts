// One answer through the real window: solved, stored in progres.db, still counted after a restart.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

const exe = kovraExe;

let app: KovraSession | undefined;
let root: string | undefined;

afterEach(async () => {
  await app?.close();
  if (root) rmSync(root, { recursive: true, force: true });
  app = undefined;
  root = undefined;
});

const COURSE: Record<string, string> = {
  '01-a/capitol.json': JSON.stringify({
    id: '01-a',
    titlu: 'Mărimi',
    clasa: 6,
    lectii: [{ fisier: 'l1.md', titlu: 'Unități' }],
    notiuni: [{ id: 'unitati', nume: 'Unități', frecventa_olimpiada: 1 }],
  }),
  '01-a/l1.md': '# Unități\n\nText.\n\n::: exercitii id=set\n:::\n',
  '01-a/exercitii/set.json': JSON.stringify({
    id: 'set',
    titlu: 'Unități',
    exercitii: [
      {
        id: 'e1',
        tip: 'grila',
        nivel: 'usor',
        notiuni: ['unitati'],
        indicii: ['Gândește-te la metru.', 'E unitatea lungimii.'],
        rezolvare: 'Metrul.',
        enunt: 'Care e unitatea lungimii?',
        variante: ['kilogramul', 'metrul'],
        corect: 1,
      },
    ],
  }),
};

async function start(): Promise<KovraSession> {
  root ??= mkdtempSync(join(tmpdir(), 'kovra-ui-window-'));
  for (const [path, text] of Object.entries(COURSE)) {
    const file = join(root, 'continut', path);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, text);
  }
  return openKovra({
    exe,
    env: {
      KOVRA_CONTINUT: join(root, 'continut'),
      XDG_DATA_HOME: join(root, 'data'),
      XDG_CONFIG_HOME: join(root, 'config'),
    },
  });
}

const scoreLine = `return document.querySelector('.bloc-set .linie-scor')?.textContent ?? null;`;

describe('an answer in the real window', () => {
  it('is stored and still counted after the application restarts', async () => {
    app = await start();
    expect(await app.waitFor(scoreLine, { what: 'the set block' })).toBe(
      '0 din 1 rezolvate. Lecția e încheiată de la 1.',
    );
    await app.click(await app.find('.bloc-set button.primar'));
    await app.waitFor(`return document.querySelector('.card-exercitiu .varianta') !== null || null;`, {
      what: 'the exercise',
    });
    const options = await app.execute(`return [...document.querySelectorAll('.varianta')].map((b) => b.textContent);`);
    expect(options).toEqual(['a) kilogramul', 'b) metrul']);
    await app.execute(`document.querySelectorAll('.varianta')[1].click();`);
    await app.execute(
      `[...document.querySelectorAll('.card-exercitiu button')].find((b) => b.textContent.trim() === 'Verifică').click();`,
    );
    expect(
      await app.waitFor(`return document.querySelector('.verdict-corect')?.textContent.trim() || null;`, {
        what: 'the verdict',
      }),
    ).toBe('corect');
    expect(
      await app.waitFor(
        `return document.querySelector('.antet-exercitii .linie-scor')?.textContent.includes('1 din 1') || null;`,
        {
          what: 'the score line',
        },
      ),
    ).toBe(true);
    await app.close();
    app = undefined;

    app = await start();
    expect(
      await app.waitFor(
        `const t = document.querySelector('.bloc-set .linie-scor')?.textContent; return t?.startsWith('1 din') ? t : null;`,
        {
          what: 'the stored attempt',
        },
      ),
    ).toBe('1 din 1 rezolvate. Set încheiat.');
  });
});

// Progress and keys in the real window: the progress saved to Downloads, loaded back into an
// empty data folder through the desktop's own file dialog (driven with xdotool, since a window
// under WebDriver never shows that dialog), and the same progress screen seen again; a Gemini
// key saved to a keys file only its owner can read.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

const COURSE = resolve(__dirname, '../../../../continut');
const DAY_MS = 86_400_000;

let root: string;
let home: string;
const sessions: KovraSession[] = [];
let plain: ChildProcess | undefined;

beforeAll(() => {
  root = mkdtempSync(join(tmpdir(), 'kovra-progress-window-'));
  home = join(root, 'home');
  mkdirSync(join(home, 'Downloads'), { recursive: true });
});
afterAll(async () => {
  for (const s of sessions) await s.close();
  if (plain && plain.exitCode === null) plain.kill('SIGTERM');
  rmSync(root, { recursive: true, force: true });
});

const envFor = (data: string) => ({
  HOME: home,
  KOVRA_CONTINUT: COURSE,
  XDG_DATA_HOME: join(root, data),
  XDG_CONFIG_HOME: join(root, 'config'),
});

/** A few days of answers on the motion chapter, stored as an export document and loaded headless. */
function seed(data: string) {
  const now = Date.now();
  const row = (notion: string, day: number, corect: boolean, ms: number, greseala: string | null) => ({
    set_id: '02-miscarea/viteza',
    exercitiu_id: `e-${notion}-${day}`,
    notiuni: JSON.stringify([notion]),
    nivel: 'usor',
    parametri: '{}',
    raspuns: '',
    corect: corect ? 1 : 0,
    timp_ms: ms,
    indicii: 0,
    a_vazut_rezolvarea: 0,
    greseala,
    moment: new Date(now - day * DAY_MS).toISOString(),
  });
  const incercari = [
    row('viteza-medie', 8, true, 20_000, null),
    row('viteza-medie', 7, true, 15_000, null),
    row('viteza-medie', 6, true, 12_000, null),
    row('viteza-medie', 5, true, 9_000, null),
    row('viteza', 4, false, 10_000, 'unitate'),
    row('viteza', 3, true, 14_000, null),
  ].map((r, i) => ({ id: i + 1, ...r }));
  const document = {
    versiune: 5,
    setari: [],
    incercari,
    table_desen: [],
    realizari: [],
    notite_profesor: [],
    concursuri: [],
  };
  execFileSync(kovraExe, ['--invoke', 'importa_progres', JSON.stringify({ json: JSON.stringify(document) })], {
    env: { ...process.env, ...envFor(data) },
  });
}

async function start(data: string): Promise<KovraSession> {
  const app = await openKovra({ exe: kovraExe, env: envFor(data) });
  sessions.push(app);
  await app.waitFor(`return document.querySelector('.cuprins .ecran-buton') !== null || null;`, { what: 'the shell' });
  return app;
}

const openScreen = (app: KovraSession, label: string) =>
  app.execute(
    `[...document.querySelectorAll('.ecran-buton')].find((b) => b.textContent.trim() === ${JSON.stringify(label)}).click();`,
  );

/** The progress screen's text once all of it is shown and it has stopped changing (its cards load apart). */
async function progressText(app: KovraSession): Promise<string> {
  await openScreen(app, 'Progres');
  const read = `const s = document.querySelector('.ecran-progres'); return s && s.querySelector('.lista-realizari') ? s.innerText : null;`;
  let text = (await app.waitFor(read, { what: 'the progress screen' })) as string;
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const again = (await app.execute(read)) as string;
    if (again === text) return text;
    text = again;
  }
}

/** The centre of the element matching `css` with the text `text`, in window coordinates, unscrolled. */
async function centre(app: KovraSession, css: string, text: string): Promise<{ x: number; y: number }> {
  return (await app.execute(
    `document.querySelector('.zona-principala').scrollTop = 0;
     const e = [...document.querySelectorAll(${JSON.stringify(css)})].find((b) => b.textContent.trim() === ${JSON.stringify(text)});
     const r = e.getBoundingClientRect();
     return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`,
  )) as { x: number; y: number };
}

const xdotool = (...args: string[]) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Window ids whose name matches, waiting up to `timeoutMs` for one to be shown. */
async function windowNamed(name: string, timeoutMs = 30_000): Promise<string> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      const ids = xdotool('search', '--onlyvisible', '--name', name).split('\n').filter(Boolean);
      if (ids.length) return ids[ids.length - 1];
    } catch {
      // None yet: xdotool fails when nothing matches.
    }
    if (Date.now() > deadline) throw new Error(`no window named ${name}`);
    await sleep(200);
  }
}

describe('progress file and keys in the real window', () => {
  it('saves the progress to Downloads and loads it into an empty data folder through the file dialog', async () => {
    seed('data-a');
    const first = await start('data-a');
    const before = await progressText(first);
    expect(before).toContain('Viteza medie');
    expect(before).toContain('Obținută pe');

    await openScreen(first, 'Setări');
    await first.waitFor(`return document.querySelector('.transfer-progres') !== null || null;`, {
      what: 'the settings',
    });
    const settingsButton = await centre(first, '.ecran-buton', 'Setări');
    const loadButton = await centre(first, '.transfer-progres button', 'Încarcă din fișier');
    await first.execute(
      `[...document.querySelectorAll('.transfer-progres button')].find((b) => b.textContent === 'Salvează într-un fișier').click();`,
    );
    const saved = join(home, 'Downloads', 'progres-kovra.json');
    expect(
      await first.waitFor(`return document.querySelector('.transfer-progres .linie-stare')?.textContent || null;`, {
        what: 'the save status',
      }),
    ).toBe(`Progresul a fost salvat în: ${saved}`);
    expect(JSON.parse(readFileSync(saved, 'utf8')).incercari).toHaveLength(6);
    await first.close();

    // The same application without WebDriver, on an empty data folder, driven like a pupil would.
    plain = spawn(kovraExe, [], { env: { ...process.env, ...envFor('data-b') }, stdio: 'ignore' });
    const main = await windowNamed('^Kovra$');
    const geometry = xdotool('getwindowgeometry', '--shell', main);
    const origin = {
      x: Number(/X=(-?\d+)/.exec(geometry)![1]),
      y: Number(/Y=(-?\d+)/.exec(geometry)![1]),
    };
    const click = async (at: { x: number; y: number }) => {
      xdotool('mousemove', '--sync', String(origin.x + at.x), String(origin.y + at.y), 'click', '1');
      await sleep(700);
    };
    // The page needs a moment to start; the settings button is pressed until the dialog opens.
    let dialog: string | undefined;
    for (let attempt = 0; attempt < 10 && !dialog; attempt++) {
      await sleep(1500);
      await click(settingsButton);
      await click(loadButton);
      dialog = await windowNamed('^Alege un fișier$', 3000).catch(() => undefined);
    }
    expect(dialog, 'the desktop file dialog').toBeDefined();
    xdotool('windowfocus', '--sync', dialog!);
    xdotool('key', '--clearmodifiers', 'ctrl+l');
    await sleep(400);
    xdotool('type', '--delay', '15', saved);
    await sleep(300);
    xdotool('key', 'Return');
    await sleep(1500);
    // The confirmation takes the focus on "Renunță"; the button before it replaces the progress.
    xdotool('windowfocus', '--sync', main);
    xdotool('key', 'shift+Tab');
    xdotool('key', 'Return');
    await sleep(2000);
    plain.kill('SIGTERM');
    await new Promise((r) => plain!.once('exit', r));

    const second = await start('data-b');
    expect(await progressText(second)).toBe(before);
  });

  it('saves a Gemini key to a keys file only its owner can read, and says it is configured', async () => {
    const app = await start('data-c');
    await openScreen(app, 'Setări');
    await app.waitFor(`return document.querySelector('#cheie-gemini') !== null || null;`, { what: 'the keys' });
    const label = `return document.querySelector('label[for="cheie-gemini"]').textContent;`;
    expect(await app.execute(label)).toBe('Gemini (lipsește)');
    await app.execute(`
      const field = document.querySelector('#cheie-gemini');
      field.value = '  AIzaSyTestKovra0123456789  ';
      field.dispatchEvent(new Event('input', { bubbles: true }));
      field.form.querySelector('button').click();`);
    expect(
      await app.waitFor(`return document.querySelector('.chei .linie-stare')?.textContent || null;`, {
        what: 'the key status',
      }),
    ).toBe('Cheia a fost salvată.');
    expect(await app.execute(label)).toBe('Gemini (configurată)');
    const keys = join(root, 'data-c', 'ro.kovra', '.env');
    expect(statSync(keys).mode & 0o777).toBe(0o600);
    expect(readFileSync(keys, 'utf8')).toContain('GEMINI_API_KEY=AIzaSyTestKovra0123456789\n');
  });
});

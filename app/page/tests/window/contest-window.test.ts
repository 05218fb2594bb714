// A simulated contest in the real window against the scripted stand-in for the AI services: two
// boards drawn and answers typed, the hand-in transcribing each board and grading it by the
// marking scheme, a point adjusted, the result stored and listed again after a restart; a second
// attempt starts on clean boards.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { startStandInAi, type StandInAi, type StandInRequest } from './stand-in-ai.mjs';
import { kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

let app: KovraSession | undefined;
let ai: StandInAi | undefined;
let root: string | undefined;

afterEach(async () => {
  await app?.close();
  await ai?.close();
  if (root) rmSync(root, { recursive: true, force: true });
  app = ai = root = undefined;
});

const developmentCourse = resolve(import.meta.dirname, '../../../../continut');
const TITLE = 'Concurs de antrenament: mișcarea mecanică';
const TRANSCRIPTION = 'v = 18 km/h = 5 m/s';

// The expected points follow the contest file, whose marking scheme the authors may refine.
const contest = JSON.parse(readFileSync(join(developmentCourse, '02-miscarea/concurs/miscarea.json'), 'utf8')) as {
  probleme: { barem: { text: string; puncte: number }[] }[];
};
const automatic = (p: number) =>
  contest.probleme[p]!.barem.filter((line) => /din oficiu/i.test(line.text)).reduce((s, l) => s + l.puncte, 0);
const points = (p: number, line: number) => contest.probleme[p]!.barem[line]!.puncte;
const romanian = (x: number) => String(Math.round(x * 100) / 100).replace('.', ',');

function start(): Promise<KovraSession> {
  return openKovra({
    exe: kovraExe,
    args: ai!.windowArgs,
    env: {
      KOVRA_CONTINUT: developmentCourse,
      XDG_DATA_HOME: join(root!, 'data'),
      XDG_CONFIG_HOME: join(root!, 'config'),
      GEMINI_API_KEY: 'cheie-de-proba',
      GROQ_API_KEY: 'cheie-de-proba',
      no_proxy: '127.0.0.1',
    },
  });
}

const clickButton = (scope: string, name: string) =>
  `[...document.querySelectorAll('${scope} button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)}).click();`;

/** The contest screen through the sidebar, once its list has loaded. */
async function openContestScreen(session: KovraSession): Promise<void> {
  await session.waitFor(`return document.querySelector('nav button[title="Concurs simulat"]') !== null || null;`, {
    what: 'the sidebar',
  });
  await session.execute(`document.querySelector('nav button[title="Concurs simulat"]').click();`);
  await session.waitFor(`return document.querySelector('.card-concurs') !== null || null;`, { what: 'the contests' });
}

async function startContest(session: KovraSession): Promise<string> {
  await session.execute(`
    const card = [...document.querySelectorAll('.card-concurs')].find((c) => c.querySelector('h2').textContent === ${JSON.stringify(TITLE)});
    card.querySelector('button').click();`);
  return boardKey(session);
}

/** The key of the board on screen, once its canvas is laid out. */
async function boardKey(session: KovraSession): Promise<string> {
  return (await session.waitFor(
    `const b = document.querySelector('.fereastra-concurs .tabla'); const c = b?.querySelector('.tabla-canvas');
     return (c && c.width > 1 && b.dataset.cheie) || null;`,
    { what: 'the contest board' },
  )) as string;
}

async function draw(session: KovraSession, y: number): Promise<void> {
  await session.execute(`
    const canvas = document.querySelector('.fereastra-concurs .tabla-canvas');
    const box = canvas.getBoundingClientRect();
    const send = (type, x) => canvas.dispatchEvent(new PointerEvent(type, {
      bubbles: true, pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 0, buttons: type === 'pointerup' ? 0 : 1,
      clientX: box.left + x, clientY: box.top + ${y},
    }));
    send('pointerdown', 40);
    for (let x = 50; x <= 220; x += 10) send('pointermove', x);
    send('pointerup', 220);`);
}

/** Types into the n-th requirement's answer fields of the problem on screen. */
const typeAnswer = (n: number, value: string, unit: string) => `
  const fields = document.querySelectorAll('.cerinta-concurs')[${n}].querySelectorAll('input');
  for (const [input, text] of [[fields[0], ${JSON.stringify(value)}], [fields[1], ${JSON.stringify(unit)}]]) {
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }`;

const stored = (session: KovraSession, cheie: string) =>
  session.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.kovraHost.invoke('tabla_citeste', { cheie: ${JSON.stringify(cheie)} }).then((t) => done(JSON.parse(t)), (e) => done(String(e)));`,
  ) as Promise<string | null>;

const isTranscription = (request: StandInRequest) => JSON.stringify(request.body).includes('image/png');

describe('a contest in the real window', () => {
  it('grades two boards through the stand-in, keeps an adjusted point and lists the result after a restart', async () => {
    ai = await startStandInAi();
    root = mkdtempSync(join(tmpdir(), 'kovra-contest-window-'));
    ai.handle((request) => {
      if (isTranscription(request)) return TRANSCRIPTION;
      const asked = ai!.conversationOf(request).join('\n');
      // Problem 1 gets its first two lines in full, problem 2 its first one; any automatic line is
      // given 0 here on purpose and must still count in full.
      const awarded = asked.includes('biciclist')
        ? [
            { rand: 0, acordat: points(0, 0), motiv: 'Transformare corectă.' },
            { rand: 1, acordat: points(0, 1) },
          ]
        : [{ rand: 0, acordat: points(1, 0) }];
      const last = (asked.includes('biciclist') ? contest.probleme[0]! : contest.probleme[1]!).barem.length - 1;
      return JSON.stringify({
        puncte: [...awarded, { rand: last, acordat: 0 }],
        observatie: asked.includes('biciclist') ? 'Continuă cu legile de mișcare.' : 'Doar primul pas.',
      });
    });
    app = await start();
    await openContestScreen(app);
    const firstBoard = await startContest(app);
    expect(firstBoard).toMatch(/^concurs\/miscarea\/\d+\/intalnire$/);
    await draw(app, 60);
    await app.execute(typeAnswer(0, '5', 'm/s'));
    await app.execute(clickButton('.file-probleme', 'Problema 2'));
    const secondBoard = await app.waitFor(
      `const b = document.querySelector('.fereastra-concurs .tabla'); const c = b?.querySelector('.tabla-canvas');
       return (c && c.width > 1 && b.dataset.cheie !== ${JSON.stringify(firstBoard)} && b.dataset.cheie) || null;`,
      { what: 'the second board' },
    );
    await draw(app, 90);
    await app.execute(typeAnswer(0, '1,5', 'h'));

    await app.execute(clickButton('.subsol-exercitii', 'Predă lucrarea'));
    await app.execute(clickButton('.confirmare', 'Da, predau'));
    await app.waitFor(`return document.querySelector('.tabel-barem') !== null || null;`, {
      what: 'the graded result',
      timeoutMs: 60_000,
    });

    // Two boards transcribed, each then graded with its transcription; the empty third problem asks nothing.
    expect(ai.requests.map((r) => (isTranscription(r) ? 'tabla' : 'barem'))).toEqual([
      'tabla',
      'barem',
      'tabla',
      'barem',
    ]);
    const grading = ai.conversationOf(ai.requests[1]!);
    expect(grading.join('\n')).toContain('Sarcina: corectează după barem');
    const asked = grading.at(-1)!;
    expect(asked).toMatch(/^ENUNȚ:\n/);
    expect(asked).toContain(`\n\nBAREM:\n0. (${romanian(points(0, 0))} p) `);
    expect(asked).toContain('\n\nRĂSPUNSURILE FINALE ALE ELEVULUI:\na) ');
    expect(asked).toContain(': 5 m/s\n');
    expect(asked.endsWith(`<tabla_elevului>\n${TRANSCRIPTION}\n</tabla_elevului>`)).toBe(true);

    const tabs = `return [...document.querySelectorAll('.file-probleme button')].map((b) => b.textContent.trim());`;
    const first = points(0, 0) + points(0, 1) + automatic(0);
    const second = points(1, 0) + automatic(1);
    expect(await app.execute(tabs)).toEqual([
      `Problema 1: ${romanian(first)} p`,
      `Problema 2: ${romanian(second)} p`,
      `Problema 3: ${romanian(automatic(2))} p`,
    ]);
    expect(await app.execute(`return document.querySelector('.nota-corectare').textContent;`)).toBe(
      'Continuă cu legile de mișcare.',
    );
    // The pupil disagrees with line 2 of problem 1 and gives himself its points.
    await app.execute(`
      const input = document.querySelectorAll('.tabel-barem input')[2];
      input.value = '${points(0, 2)}';
      input.dispatchEvent(new Event('input', { bubbles: true }));`);
    const total = romanian(first + points(0, 2) + second + automatic(2));
    expect(await app.execute(`return document.querySelector('.linie-scor').textContent;`)).toBe(
      `Punctaj: ${total} din 30`,
    );
    await app.execute(clickButton('.subsol-exercitii', 'Salvează rezultatul'));
    await app.waitFor(`return document.querySelector('.fereastra-concurs') === null || null;`, { what: 'the close' });
    const resultRow = `return document.querySelector('.tabel-rezultate tbody tr')?.textContent || null;`;
    expect(await app.waitFor(resultRow, { what: 'the result row' })).toContain(`${total} din 30`);

    await app.close();
    app = await start();
    await openContestScreen(app);
    expect(await app.waitFor(resultRow, { what: 'the stored result' })).toContain(`${TITLE}`);

    // Each board stays under its attempt; a new attempt starts on clean boards.
    expect(JSON.stringify(await stored(app, firstBoard))).toContain('creion');
    expect(JSON.stringify(await stored(app, secondBoard as string))).toContain('creion');
    const again = await startContest(app);
    expect(again).not.toBe(firstBoard);
    expect(await stored(app, again)).toBeNull();
  });
});

// The development course's clips in the real window: the voice plays and its position advances,
// markers fire, a question stops the clip; a picture of each scene mid-clip is kept for a look.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

const COURSE = resolve(import.meta.dirname, '../../../../continut');
/** Where the pictures go: $KOVRA_SHOTS, else a fresh temporary folder. */
const SHOTS = process.env.KOVRA_SHOTS ?? mkdtempSync(join(tmpdir(), 'kovra-clip-shots-'));

let app: KovraSession | undefined;
let root: string | undefined;

afterEach(async () => {
  await app?.close();
  if (root) rmSync(root, { recursive: true, force: true });
  app = undefined;
  root = undefined;
});

async function start(): Promise<KovraSession> {
  root = mkdtempSync(join(tmpdir(), 'kovra-clip-window-'));
  return openKovra({
    exe: kovraExe,
    env: { KOVRA_CONTINUT: COURSE, XDG_DATA_HOME: join(root, 'data'), XDG_CONFIG_HOME: join(root, 'config') },
  });
}

const player = (id: string) => `document.querySelector('.clip-loc[data-clip="${id}"] .clip-player')`;

/** Opens lesson `number` from the contents and waits for the clip's start screen. */
async function openClip(session: KovraSession, number: string, id: string): Promise<void> {
  await session.waitFor(
    `const b = [...document.querySelectorAll('nav[aria-label="Cuprins"] button')]
       .find((e) => e.textContent.trim().startsWith('${number}'));
     if (b) b.click();
     return ${player(id)}?.dataset.faza === 'start' || null;`,
    { timeoutMs: 60_000, what: `the clip ${id} ready to play` },
  );
  await session.execute(`${player(id)}.scrollIntoView({ block: 'center' });`);
  await session.click(await session.find(`.clip-loc[data-clip="${id}"] .clip-ecran-start`));
}

/** What the player shows: phase, markers fired, audio position read from the timeline. */
async function state(session: KovraSession, id: string) {
  return (await session.execute(`const p = ${player(id)};
    return { faza: p.dataset.faza, indicatoare: Number(p.dataset.indicatoare),
      pozitie: Number(p.querySelector('.clip-cronologie').getAttribute('aria-valuenow')),
      intrebare: p.querySelector('[role="dialog"]')?.getAttribute('aria-label') ?? null };`)) as {
    faza: string;
    indicatoare: number;
    pozitie: number;
    intrebare: string | null;
  };
}

/**
 * Saves the clip's picture area as a PNG through the driver's element screenshot. The window
 * paints without the compositor, and then WebKit's snapshot does not answer while the clip
 * stands at a question with its voice paused (the window itself goes on painting): such a
 * picture is left out, and the log says so.
 */
async function screenshot(session: KovraSession, id: string, file: string): Promise<void> {
  const element = await session.find(`.clip-loc[data-clip="${id}"] .clip-player`);
  // The session's raw call: element screenshots are not among its named helpers.
  const raw = session as unknown as {
    call(method: string, path: string, body: undefined, timeoutMs: number): Promise<string>;
  };
  mkdirSync(SHOTS, { recursive: true });
  try {
    const png = await raw.call('GET', `/element/${element}/screenshot`, undefined, 10_000);
    writeFileSync(join(SHOTS, file), Buffer.from(png, 'base64'));
  } catch (error) {
    if (!(error instanceof Error) || error.name !== 'TimeoutError') throw error;
    console.warn(`${file}: left out, the driver's snapshot did not answer`);
  }
}

describe('clips in the real window', () => {
  it('plays the motion clip: the audio advances, markers fire and the question stops it', async () => {
    app = await start();
    await openClip(app, '2.1', 'relativitate');
    const playing = await app.waitFor(
      `const p = ${player('relativitate')}; return p.dataset.faza === 'ruleaza' && Number(p.querySelector('.clip-cronologie').getAttribute('aria-valuenow')) >= 2 || null;`,
      { timeoutMs: 30_000, what: 'the audio position to advance' },
    );
    expect(playing).toBe(true);
    const early = await state(app, 'relativitate');
    expect(early.indicatoare).toBeGreaterThan(0);
    await app.waitFor(`return ${player('relativitate')}.querySelector('[role="dialog"]') || null;`, {
      timeoutMs: 90_000,
      what: 'the question',
    });
    const asked = await state(app, 'relativitate');
    expect(asked).toMatchObject({ faza: 'intrebare', intrebare: 'Întrebare' });
    expect(asked.indicatoare).toBeGreaterThan(early.indicatoare);
    expect(asked.pozitie).toBeGreaterThan(early.pozitie);
    await screenshot(app, 'relativitate', 'miscare-intrebare.png');

    // Answered right, the clip goes on and the view follows the car.
    await app.execute(`const p = ${player('relativitate')};
      const q = p.querySelectorAll('.clip-varianta'); q[1].click();`);
    await app.click(await app.find('.clip-loc[data-clip="relativitate"] .clip-continua'));
    await app.waitFor(`return ${player('relativitate')}.dataset.faza === 'ruleaza' || null;`);
    const resumed = (await state(app, 'relativitate')).pozitie;
    await app.waitFor(
      `return Number(${player('relativitate')}.querySelector('.clip-cronologie').getAttribute('aria-valuenow')) >= ${resumed + 5} || null;`,
      { timeoutMs: 30_000, what: 'the clip to go on after the question' },
    );
    await screenshot(app, 'relativitate', 'miscare-mijloc.png');
  });

  it('plays the train clip past its departure', async () => {
    app = await start();
    await openClip(app, '2.1', 'tren-peron');
    await app.waitFor(
      `return Number(${player('tren-peron')}.querySelector('.clip-cronologie').getAttribute('aria-valuenow')) >= 12 || null;`,
      { timeoutMs: 60_000, what: 'the train clip to reach its departure' },
    );
    const now = await state(app, 'tren-peron');
    expect(now.faza).toBe('ruleaza');
    expect(now.indicatoare).toBeGreaterThanOrEqual(4);
    await screenshot(app, 'tren-peron', 'tren-mijloc.png');
  });
});

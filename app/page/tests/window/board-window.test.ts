// The drawing board in the real window: a stroke drawn beside an exercise is stored in progres.db
// and is on the board again after the application restarts.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

let app: KovraSession | undefined;
let root: string | undefined;

afterEach(async () => {
  await app?.close();
  if (root) rmSync(root, { recursive: true, force: true });
  app = undefined;
  root = undefined;
});

const developmentCourse = resolve(import.meta.dirname, '../../../../continut');

function start(): Promise<KovraSession> {
  root ??= mkdtempSync(join(tmpdir(), 'kovra-board-window-'));
  return openKovra({
    exe: kovraExe,
    env: {
      KOVRA_CONTINUT: developmentCourse,
      XDG_DATA_HOME: join(root, 'data'),
      XDG_CONFIG_HOME: join(root, 'config'),
    },
  });
}

/** Opens the first lesson's exercises; the board's key. */
async function openBoard(session: KovraSession): Promise<string> {
  await session.waitFor(`return document.querySelector('.bloc-set button.primar') !== null || null;`, {
    what: 'the set block',
  });
  await session.click(await session.find('.bloc-set button.primar'));
  return (await session.waitFor(
    `const b = document.querySelector('.tabla'); const c = document.querySelector('.tabla-canvas');
     return (b && c && c.width > 1 && b.dataset.cheie) || null;`,
    { what: 'the board' },
  )) as string;
}

/** Whether the board's canvas shows ink at sheet point (x, y). */
const inkAt = (x: number, y: number) => `
  const canvas = document.querySelector('.tabla-canvas');
  const ratio = canvas.width / canvas.clientWidth;
  const [r, g, b] = canvas.getContext('2d').getImageData(${x} * ratio, ${y} * ratio, 1, 1).data;
  return r + g + b < 200 || null;`;

describe('the board in the real window', () => {
  it('keeps a stroke drawn beside an exercise across a restart', async () => {
    app = await start();
    const cheie = await openBoard(app);
    await app.execute(`
      const canvas = document.querySelector('.tabla-canvas');
      const box = canvas.getBoundingClientRect();
      const send = (type, x, y) => canvas.dispatchEvent(new PointerEvent(type, {
        bubbles: true, pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 0, buttons: type === 'pointerup' ? 0 : 1,
        clientX: box.left + x, clientY: box.top + y,
      }));
      send('pointerdown', 40, 60);
      for (let x = 50; x <= 200; x += 10) send('pointermove', x, 60);
      send('pointerup', 200, 60);`);
    expect(await app.waitFor(inkAt(120, 60), { what: 'the stroke on the canvas' })).toBe(true);
    // The save lands 600 ms after the stroke.
    const stored = await app.waitFor(
      `return window.kovraHost.invoke('tabla_citeste', { cheie: ${JSON.stringify(cheie)} }).then((t) => JSON.parse(t));`,
      { what: 'the stored drawing' },
    );
    expect(JSON.parse(stored as string)).toEqual([
      expect.objectContaining({ tip: 'creion', culoare: '#1c2733', grosime: 4 }),
    ]);
    await app.close();
    app = undefined;

    app = await start();
    expect(await openBoard(app)).toBe(cheie);
    expect(await app.waitFor(inkAt(120, 60), { what: 'the stroke after the restart' })).toBe(true);
    expect(await app.execute(`return document.querySelector('[aria-label="Anulează (Ctrl+Z)"]').disabled;`)).toBe(true);
  });
});

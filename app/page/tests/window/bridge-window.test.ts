// The bridge of the real window: answers travel as JSON text and arrive identical, store
// commands run in arrival order off the window's thread, and what the page was told is
// stored survives the window closing or the process being killed.
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { descendants, kovraExe, openKovra, type KovraSession } from './webdriver.mjs';

let app: KovraSession | undefined;
let root: string | undefined;

afterEach(async () => {
  await app?.close();
  if (root) rmSync(root, { recursive: true, force: true });
  app = undefined;
  root = undefined;
});

async function launch() {
  root ??= mkdtempSync(join(tmpdir(), 'kovra-bridge-'));
  const continut = join(root, 'continut');
  mkdirSync(join(continut, '01-a'), { recursive: true });
  writeFileSync(
    join(continut, '01-a/capitol.json'),
    JSON.stringify({ id: '01-a', titlu: 'Mișcare', clasa: 6, lectii: [{ fisier: 'l1.md', titlu: 'Prima' }] }),
  );
  writeFileSync(join(continut, '01-a/l1.md'), '# Prima\n\nText.\n');
  const env = { KOVRA_CONTINUT: continut, XDG_DATA_HOME: join(root, 'data') };
  app = await openKovra({ exe: kovraExe, env });
  await app.waitFor(`return document.querySelector('.capitol') !== null;`, { what: 'the page' });
  return env;
}

/** Runs one command headless on the same data folder, after the window is gone. */
function invokeHeadless(env: Record<string, string>, cmd: string, args: unknown): unknown {
  const run = spawnSync(kovraExe, ['--invoke', cmd, JSON.stringify(args)], {
    env: { ...process.env, ...env },
    encoding: 'utf8',
  });
  expect(run.status, run.stderr).toBe(0);
  return JSON.parse(run.stdout);
}

function attempt(exercitiu_id: string) {
  return {
    set_id: '01-a/s',
    exercitiu_id,
    notiuni: ['viteza', 'masă'],
    nivel: 'mediu',
    parametri: '{"v":12.5}',
    raspuns: '37,5 m',
    corect: false,
    timp_ms: 9007199254740991,
    indicii: 2,
    a_vazut_rezolvarea: true,
    greseala: 'unitati',
  };
}

// In the page: the raw bridge answers JSON text; parsed the way the access layer parses it.
const call = `const call = (cmd, args) => window.kovraHost.invoke(cmd, args).then((text) => {
  if (typeof text !== 'string') throw 'not a JSON text: ' + typeof text;
  return JSON.parse(text);
});`;

describe('the bridge of the application window', () => {
  it('hands back strings, numbers, null, nested records and large texts identical', async () => {
    await launch();
    const large = 'Forța „F” = m·a ș ț 😀\n\t"\\\u2028'.repeat(60_000);
    const record = attempt('e1');
    const results = await app!.executeAsync(
      `${call}
       const [texts, record, done] = arguments;
       (async () => {
         const back = [];
         for (const text of texts) {
           await call('setare_scrie', { cheie: 'k', valoare: text });
           back.push((await call('setare_citeste', { cheie: 'k' })) === text);
         }
         const missing = await call('setare_citeste', { cheie: 'lipsa' });
         await call('salveaza_incercare', { incercare: record });
         const [stored] = await call('incercari_set', { setId: record.set_id });
         return { back, missing, stored };
       })().then(done, (e) => done({ error: String(e) }));`,
      [['', 'Viteza „v” — 12,5 m/s', '{"a":[1,2]}', 'null', large], record],
    );
    const { back, missing, stored } = results as { back: boolean[]; missing: unknown; stored: Record<string, unknown> };
    expect(back).toEqual([true, true, true, true, true]);
    expect(missing).toBeNull();
    expect(stored).toEqual({ ...record, moment: expect.stringMatching(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/) });
  });

  it('serves a save and a read sent together in that order', async () => {
    await launch();
    const counts = await app!.executeAsync(
      `${call}
       const [record, done] = arguments;
       const pairs = [];
       for (let i = 0; i < 20; i++) {
         pairs.push(call('salveaza_incercare', { incercare: { ...record, exercitiu_id: 'e' + i } }));
         pairs.push(call('incercari_set', { setId: record.set_id }).then((rows) => rows.length));
       }
       Promise.all(pairs).then((answers) => done(answers.filter((a, i) => i % 2 === 1)), (e) => done(String(e)));`,
      [attempt('x')],
    );
    expect(counts).toEqual(Array.from({ length: 20 }, (_, i) => i + 1));
  });

  it('keeps every acknowledged save when the window closes with saves still running', async () => {
    const env = await launch();
    const acknowledged = (await app!.executeAsync(
      `${call}
       const [record, done] = arguments;
       let acked = 0;
       for (let i = 0; i < 200; i++) call('salveaza_incercare', { incercare: { ...record, exercitiu_id: 'e' + i } }).then(() => acked++);
       // Answer as soon as the first few are acknowledged; the rest are still on their way.
       const poll = () => (acked >= 5 ? done(acked) : setTimeout(poll, 1));
       poll();`,
      [attempt('x')],
    )) as number;
    await app!.close();
    app = undefined;
    // Every save that reached the host is stored, in the order sent, with none missing between.
    const ids = (invokeHeadless(env, 'toate_incercarile', {}) as { exercitiu_id: string }[]).map((r) => r.exercitiu_id);
    expect(ids.length).toBeGreaterThanOrEqual(acknowledged);
    expect(ids).toEqual(Array.from({ length: ids.length }, (_, i) => 'e' + i));
  });

  it('keeps an acknowledged save when the application is killed right after', async () => {
    const env = await launch();
    const saved = await app!.executeAsync(
      `${call}
       const [record, done] = arguments;
       call('salveaza_incercare', { incercare: record }).then(() => done('ok'), (e) => done(String(e)));`,
      [attempt('ucis')],
    );
    expect(saved).toBe('ok');
    const kovra = descendants(app!.driverPid!).find((pid) => {
      const comm = spawnSync('cat', [`/proc/${pid}/comm`], { encoding: 'utf8' }).stdout.trim();
      return comm === 'kovra';
    });
    expect(kovra).toBeDefined();
    process.kill(kovra!, 'SIGKILL');
    await app!.close();
    app = undefined;
    const rows = invokeHeadless(env, 'incercari_set', { setId: '01-a/s' }) as { exercitiu_id: string }[];
    expect(rows.map((r) => r.exercitiu_id)).toEqual(['ucis']);
  });
});

// The preview server's content routes over HTTP, against a small course with links leading
// out of it and a stand-in host program that reports how it was called.
import { chmodSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { continutServer } from '../../preview/continut-plugin.ts';
import { rawGet, startServer, type RunningServer } from './server.ts';

const base = mkdtempSync(path.join(os.tmpdir(), 'kovra-preview-'));
const course = path.join(base, 'curs');
const outside = path.join(base, 'secret');
let running: RunningServer;
const get = (target: string) => rawGet(running.port, target);

// Prints its arguments and course folder as JSON; a chapter named "rupt" fails like the host.
const FAKE_HOST = `#!/usr/bin/env node
const [, , flag, command, args] = process.argv;
if (args.includes('"rupt"')) { process.stderr.write('Capitol rupt:\\ncu două rânduri\\n'); process.exit(1); }
process.stdout.write(JSON.stringify({ flag, command, args: JSON.parse(args), continut: process.env.KOVRA_CONTINUT }) + '\\n');
`;

beforeAll(async () => {
  const files: Record<string, string> = {
    '01-miscare/capitol.json': '{}',
    '01-miscare/lecție 1.md': '# Viteza',
    '01-miscare/img/fig.PNG': 'png',
    '01-miscare/img/png': 'png',
    '01-miscare/img/a.svg': '<svg/>',
    '01-miscare/img/b.jpg': 'jpg',
    '01-miscare/img/c.webp': 'webp',
    '01-miscare/clipuri/intro.mp3': 'ID3',
    '01-miscare/clipuri/intro.timpi.json': '[]',
    '01-miscare/date.bin': 'x',
    'arhiva/a.pdf': '%PDF',
  };
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(course, name)), { recursive: true });
    writeFileSync(path.join(course, name), text);
  }
  mkdirSync(outside);
  writeFileSync(path.join(outside, 'parola.txt'), 'secret');
  writeFileSync(path.join(base, 'alaturi.txt'), 'secret');
  symlinkSync(path.join(outside, 'parola.txt'), path.join(course, 'legatura.txt'));
  symlinkSync(outside, path.join(course, 'afara'));
  symlinkSync(path.join(course, '01-miscare', 'lecție 1.md'), path.join(course, 'scurtatura.md'));
  const fakeHost = path.join(base, 'kovra');
  writeFileSync(fakeHost, FAKE_HOST);
  chmodSync(fakeHost, 0o755);

  running = await startServer({
    configFile: false,
    root: path.resolve(__dirname, '../..'),
    plugins: [continutServer(base, { contentDir: 'curs', kovraExe: fakeHost })],
  });
});

afterAll(async () => {
  await running?.server.close();
  rmSync(base, { recursive: true, force: true });
});

describe('preview content server', () => {
  it('listens on loopback only', () => {
    expect(running.origin).toMatch(/^http:\/\/127\.0\.0\.1:\d+$/);
  });

  it('refuses every path that leads outside the course folder', async () => {
    const targets = [
      '/__continut/../alaturi.txt',
      '/__continut/01-miscare/../../alaturi.txt',
      '/__continut/%2e%2e/alaturi.txt',
      '/__continut/%2E%2E%2Falaturi.txt',
      '/__continut/01-miscare%2f..%2f..%2falaturi.txt',
      '/__continut//etc/passwd',
      '/__continut/%2Fetc%2Fpasswd',
      '/__continut/..%5Calaturi.txt',
      '/__continut/legatura.txt',
      '/__continut/afara/parola.txt',
      '/__continut/%E0%A4%A',
    ];
    for (const target of targets) {
      const answer = await get(target);
      expect([answer.status, answer.body.startsWith('Cale nepermisă: „')], target).toEqual([403, true]);
      expect(answer.body).not.toContain('secret');
    }
  });

  it('serves course files with their media types, links that stay inside included', async () => {
    const cases: [string, string, string][] = [
      ['/__continut/01-miscare/lec%C8%9Bie%201.md', 'text/markdown; charset=utf-8', '# Viteza'],
      ['/__continut/scurtatura.md', 'text/markdown; charset=utf-8', '# Viteza'],
      ['/__continut/01-miscare/capitol.json', 'application/json; charset=utf-8', '{}'],
      ['/__continut/01-miscare/clipuri/intro.timpi.json?v=2', 'application/json; charset=utf-8', '[]'],
      ['/__continut/01-miscare/img/fig.PNG', 'image/png', 'png'],
      ['/__continut/01-miscare/img/png', 'image/png', 'png'],
      ['/__continut/01-miscare/img/a.svg', 'image/svg+xml', '<svg/>'],
      ['/__continut/01-miscare/img/b.jpg', 'image/jpeg', 'jpg'],
      ['/__continut/01-miscare/img/c.webp', 'image/webp', 'webp'],
      ['/__continut/01-miscare/clipuri/intro.mp3', 'audio/mpeg', 'ID3'],
      ['/__continut/arhiva/a.pdf', 'application/pdf', '%PDF'],
      ['/__continut/01-miscare/date.bin', 'application/octet-stream', 'x'],
    ];
    for (const [target, type, body] of cases) {
      expect(await get(target), target).toEqual({ status: 200, type, body });
    }
  });

  it('answers a missing file or a folder with 404 and the path', async () => {
    for (const name of ['01-miscare/lipsa.md', '01-miscare/img']) {
      expect(await get(`/__continut/${name}`)).toEqual({
        status: 404,
        type: 'text/plain; charset=utf-8',
        body: `Nu există fișierul ${path.join(course, name)}`,
      });
    }
  });

  it('answers the three listings by running the host with the command and its arguments', async () => {
    const cases: [string, string, Record<string, string>][] = [
      ['/__continut/capitole', 'lista_capitole', {}],
      ['/__continut/01-miscare/exercitii/__seturi', 'lista_seturi', { capitol: '01-miscare' }],
      ['/__continut/01-miscare/concurs/__seturi', 'lista_concursuri', { capitol: '01-miscare' }],
      // Names reach the host as data, never through a shell.
      ["/__continut/$(touch%20x);'a%20b/exercitii/__seturi", 'lista_seturi', { capitol: "$(touch x);'a b" }],
    ];
    for (const [target, command, args] of cases) {
      const answer = await get(target);
      expect(answer.type, target).toBe('application/json; charset=utf-8');
      expect(JSON.parse(answer.body)).toEqual({ flag: '--invoke', command, args, continut: course });
    }
  });

  it('passes the host failure text on as a 500 body', async () => {
    expect(await get('/__continut/rupt/concurs/__seturi')).toEqual({
      status: 500,
      type: 'text/plain; charset=utf-8',
      body: 'Capitol rupt:\ncu două rânduri',
    });
  });
});

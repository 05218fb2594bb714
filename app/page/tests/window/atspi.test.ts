// The real window as a screen reader receives it: the AT-SPI check runs in its own D-Bus session
// with its own accessibility bus, on the virtual display the window tests share.
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { kovraExe } from './webdriver.mjs';

const script = path.join(__dirname, 'a11y', 'atspi-check.py');

describe('the window through the accessibility bus', () => {
  it('reads a formula once and hears the verdict of an exercise answered with keys', () => {
    // Debian's Python, where python3-pyatspi is installed.
    const run = spawnSync('dbus-run-session', ['--', '/usr/bin/python3', script], {
      env: { ...process.env, KOVRA_EXE: kovraExe },
      encoding: 'utf8',
      timeout: 400_000,
    });
    const report = `${run.stdout}\n${run.stderr}`;
    expect(run.status, report).toBe(0);
    expect(run.stdout).toContain('ok: the paragraph reads its formula once, in order, with „mărime” whole');
    expect(run.stdout).toContain('ok: the verdict is announced by a polite live region');
  }, 420_000);
});

// The development course's shape as the host lists it. Everything inside its files is checked by
// the authors' course checker, which CTest runs on it as `course-check` (./dev check-course).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';

const CONTENT_DIR = resolve(__dirname, '../../../../continut');

interface Chapter {
  id: string;
  lectii: unknown[];
  notiuni: unknown[];
}

function hostExe(): string {
  const exe = process.env.KOVRA_EXE;
  if (!exe) throw new Error('KOVRA_EXE must name the built kovra executable.');
  return exe;
}

// The host writes its data directory at start-up; keep it away from the developer's own.
const dataHome = mkdtempSync(join(tmpdir(), 'kovra-course-'));
afterAll(() => rmSync(dataHome, { recursive: true, force: true }));

function listChapters(): Chapter[] {
  const out = execFileSync(hostExe(), ['--invoke', 'lista_capitole', '{}'], {
    env: { ...process.env, KOVRA_CONTINUT: CONTENT_DIR, XDG_DATA_HOME: dataHome, HOME: dataHome },
    encoding: 'utf8',
  });
  return JSON.parse(out) as Chapter[];
}

describe('the development course', () => {
  it('lists its chapters through the host, each with lessons and notions', () => {
    const chapters = listChapters();
    expect(chapters.length).toBeGreaterThan(0);
    for (const chapter of chapters) {
      expect(chapter.lectii.length, chapter.id).toBeGreaterThan(0);
      expect(chapter.notiuni.length, chapter.id).toBeGreaterThan(0);
    }
  });
});

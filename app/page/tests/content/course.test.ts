// Loads the development course the way the application does and checks that every file of it is
// usable: a broken file fails with its path and the reader's message.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { parseSeries } from '../../src/engine/charts';
import { parseExerciseSet, type Exercise } from '../../src/engine/exercise-set';
import { evaluate, type Params } from '../../src/engine/expressions';
import { parseLesson, type Lesson } from '../../src/engine/lesson';
import { chooseParameters } from '../../src/engine/parameters';
import { fillTemplates } from '../../src/engine/templates';
import { parseUnit } from '../../src/engine/units';

const CONTENT_DIR = resolve(__dirname, '../../../../continut');
const SEEDS = Array.from({ length: 20 }, (_, i) => 1 + i * 7919);
const SKILLS = [
  'rol-de-baza',
  'notita',
  'raport-saptamanal',
  'corecteaza-barem',
  'deseneaza-tabla',
  'explica-greseala',
  'indiciu',
  'intrebare-libera',
];

interface Chapter {
  id: string;
  titlu: string;
  clasa: number;
  lectii: { fisier: string; titlu: string }[];
  notiuni: { id: string; nume: string; frecventa_olimpiada: number }[];
}

// The host writes its data directory at start-up; keep it away from the developer's own.
const dataHome = mkdtempSync(join(tmpdir(), 'kovra-course-'));
afterAll(() => rmSync(dataHome, { recursive: true, force: true }));

function listChapters(): Chapter[] {
  const exe = process.env.KOVRA_EXE;
  if (!exe) throw new Error('KOVRA_EXE must name the built kovra executable.');
  try {
    const out = execFileSync(exe, ['--invoke', 'lista_capitole', '{}'], {
      env: { ...process.env, KOVRA_CONTINUT: CONTENT_DIR, XDG_DATA_HOME: dataHome, HOME: dataHome },
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    return JSON.parse(out) as Chapter[];
  } catch (error) {
    const stderr = (error as { stderr?: string }).stderr?.trim();
    throw new Error(`lista_capitole: ${stderr || String(error)}`);
  }
}

const isFile = (path: string) => existsSync(path) && statSync(path).isFile();
const jsonFiles = (folder: string) =>
  existsSync(folder)
    ? readdirSync(folder)
        .filter((name) => name.endsWith('.json'))
        .map((name) => join(folder, name))
    : [];

/** Runs one check and turns its failure into "path: message". */
function problemOf(path: string, check: () => void): string[] {
  try {
    check();
    return [];
  } catch (error) {
    return [`${path}: ${error instanceof Error ? error.message : String(error)}`];
  }
}

/** Every text of an exercise that the pupil can see, so that every template in it gets filled. */
function shownTexts(exercise: Exercise): string[] {
  const e = exercise as unknown as Record<string, unknown>;
  const texts: unknown[] = [e.enunt, e.afirmatie, e.rezolvare, ...(e.indicii as unknown[])];
  for (const key of ['variante', 'justificari'] as const) texts.push(...((e[key] as unknown[] | undefined) ?? []));
  for (const step of (e.pasi as unknown[] | undefined) ?? []) {
    texts.push(typeof step === 'string' ? step : (step as { cerinta: unknown }).cerinta);
  }
  texts.push(...Object.values((e.diagnostic as Record<string, unknown> | undefined) ?? {}));
  for (const mistake of (e.greseli as { diagnostic: unknown }[] | undefined) ?? []) texts.push(mistake.diagnostic);
  const chart = e.grafic as Record<string, unknown> | undefined;
  if (chart) texts.push(chart.titlu, chart.x, chart.y);
  return texts.filter((t): t is string => typeof t === 'string');
}

/** Every expression whose value the exercise view computes. */
function evaluatedExpressions(exercise: Exercise): [string, unknown][] {
  const found: [string, unknown][] = [];
  if (exercise.tip === 'numeric') {
    found.push(['răspunsul', exercise.raspuns]);
    for (const given of exercise.date ?? []) found.push([`valoarea lui „${given.simbol}”`, given.valoare]);
    for (const mistake of exercise.greseli ?? []) found.push(['o greșeală tipică', mistake.raspuns]);
  }
  if (exercise.tip === 'pas-cu-pas') exercise.pasi.forEach((step, i) => found.push([`pasul ${i + 1}`, step.raspuns]));
  return found;
}

function checkExerciseWithSeeds(exercise: Exercise): void {
  const decimals = exercise.tip === 'numeric' ? (exercise.zecimale ?? 2) : 2;
  for (const seed of SEEDS) {
    const params: Params = chooseParameters(exercise, seed);
    const where = `exercițiul „${exercise.id}”, parametrii ${JSON.stringify(params)}`;
    for (const text of shownTexts(exercise)) fillTemplates(text, params, decimals);
    for (const [what, expression] of evaluatedExpressions(exercise)) {
      const value = evaluate(expression as string, params);
      if (!Number.isFinite(value)) throw new Error(`${where}: ${what} nu dă un număr finit (${value}).`);
    }
    const chart = (exercise as { grafic?: { serii?: unknown } }).grafic;
    if (chart) parseSeries(fillTemplates(String(chart.serii ?? ''), params, decimals));
  }
}

/** Validates a set and runs every exercise through 20 seeds; returns the number of exercises. */
function checkExerciseSet(text: string, notions: ReadonlySet<string>): number {
  const set = parseExerciseSet(text);
  for (const exercise of set.exercitii) {
    const unknown = exercise.notiuni.filter((id) => !notions.has(id));
    if (unknown.length > 0) {
      throw new Error(`exercițiul „${exercise.id}” numește noțiuni care nu sunt în capitol: ${unknown.join(', ')}.`);
    }
    try {
      checkExerciseWithSeeds(exercise);
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      throw new Error(message.includes(`„${exercise.id}”`) ? message : `exercițiul „${exercise.id}”: ${message}`);
    }
  }
  return set.exercitii.length;
}

interface ContestFile {
  probleme: {
    id: string;
    barem: { puncte: number }[];
    cerinte: { id: string; raspuns?: unknown; unitate?: unknown }[];
  }[];
}

function checkContest(text: string): void {
  for (const problem of (JSON.parse(text) as ContestFile).probleme) {
    const total = problem.barem.reduce((sum, line) => sum + line.puncte, 0);
    if (Math.abs(total - 10) > 1e-9) throw new Error(`problema „${problem.id}”: baremul are ${total} puncte, nu 10.`);
    for (const { id, raspuns, unitate } of problem.cerinte) {
      if (raspuns === undefined) continue;
      if (typeof raspuns !== 'number' || typeof unitate !== 'string' || !parseUnit(unitate)) {
        throw new Error(`problema „${problem.id}”: cerința „${id}” are răspuns fără o unitate cunoscută.`);
      }
    }
  }
}

const ARCHIVE_FIELDS: readonly [string, string][] = [
  ['an', 'number'],
  ['etapa', 'string'],
  ['proba', 'string'],
  ['tip', 'string'],
  ['fisier', 'string'],
];

function checkArchive(text: string): void {
  const entries: unknown = JSON.parse(text);
  if (!Array.isArray(entries)) throw new Error('lista trebuie să fie un tablou JSON.');
  entries.forEach((entry: Record<string, unknown>, i) => {
    for (const [key, type] of ARCHIVE_FIELDS) {
      if (typeof entry[key] !== type) throw new Error(`intrarea ${i + 1}: „${key}” lipsește sau nu e ${type}.`);
    }
    if (!isFile(join(CONTENT_DIR, 'arhiva', entry.fisier as string))) {
      throw new Error(`intrarea ${i + 1}: fișierul „${String(entry.fisier)}” nu există.`);
    }
  });
}

const chapters = listChapters();
const chapterDir = (chapter: Chapter) => join(CONTENT_DIR, chapter.id);

describe('the development course', () => {
  it('lists its chapters through the host, each with lessons and notions', () => {
    expect(chapters.length).toBeGreaterThan(0);
    for (const chapter of chapters) {
      expect(chapter.lectii.length, chapter.id).toBeGreaterThan(0);
      expect(chapter.notiuni.length, chapter.id).toBeGreaterThan(0);
    }
  });

  it('has lessons that parse, and whose blocks name sets, images, charts and clips that exist', () => {
    const problems: string[] = [];
    for (const chapter of chapters) {
      for (const entry of chapter.lectii) {
        const path = join(chapterDir(chapter), entry.fisier);
        let lesson: Lesson | undefined;
        problems.push(...problemOf(path, () => (lesson = parseLesson(readFileSync(path, 'utf8')))));
        for (const block of lesson?.blocuri ?? []) {
          const at = `${path}: rândul ${block.linie}`;
          const { id, src } = block.atribute;
          if (block.tip === 'exercitii' && !isFile(join(chapterDir(chapter), 'exercitii', `${id}.json`))) {
            problems.push(`${at}: setul de exerciții „${id}” nu există.`);
          }
          if (block.tip === 'figura' && !isFile(join(chapterDir(chapter), 'img', src ?? ''))) {
            problems.push(`${at}: imaginea „${src}” nu există.`);
          }
          if (block.tip === 'video' && !isFile(join(chapterDir(chapter), 'clipuri', `${id}.md`))) {
            problems.push(`${at}: clipul „${id}” nu există.`);
          }
          if (block.tip === 'grafic') problems.push(...problemOf(at, () => parseSeries(block.continut)));
        }
      }
    }
    expect(problems).toEqual([]);
  });

  it('has exercise sets that validate, draw parameters for 20 seeds and name known notions', () => {
    const problems: string[] = [];
    let exercises = 0;
    for (const chapter of chapters) {
      const notions = new Set(chapter.notiuni.map((n) => n.id));
      for (const path of jsonFiles(join(chapterDir(chapter), 'exercitii'))) {
        problems.push(...problemOf(path, () => (exercises += checkExerciseSet(readFileSync(path, 'utf8'), notions))));
      }
    }
    expect(problems).toEqual([]);
    expect(exercises).toBeGreaterThan(0);
  });

  it('has contests whose marking schemes add up to 10 and whose answers carry known units', () => {
    const problems: string[] = [];
    for (const chapter of chapters) {
      for (const path of jsonFiles(join(chapterDir(chapter), 'concurs'))) {
        problems.push(...problemOf(path, () => checkContest(readFileSync(path, 'utf8'))));
      }
    }
    expect(problems).toEqual([]);
  });

  it('has every teacher skill the page asks for', () => {
    const missing = SKILLS.map((name) => join(CONTENT_DIR, 'profesor', `${name}.md`)).filter((path) => !isFile(path));
    expect(missing).toEqual([]);
  });

  it('has an archive list that parses and names files that exist', () => {
    const path = join(CONTENT_DIR, 'arhiva', 'arhiva.json');
    expect(problemOf(path, () => checkArchive(readFileSync(path, 'utf8')))).toEqual([]);
  });
});

// The progress summary at 100 000 attempts of the development course: from scratch (parsing the
// host's compact columns and one pass, as the worker does; each part on its own too) and brought
// up to date by one answer, beside a floor of parsing the same text and touching every attempt once,
// and beside the former way (every attempt as a record). Target: from scratch ≤ 150 ms.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { bench, describe } from 'vitest';
import { historyColumns } from '../../src/access/history-columns';
import { addToHistory, summariseColumns, summariseHistory } from '../../src/engine/progress-snapshot-history';
import type { Incercare } from '../../src/records';
import type { IstoricIncercari } from '../../src/records/attempt-history';

const CONTENT = path.resolve(__dirname, '../../../../continut');
const COUNT = 100_000;

interface Exercise {
  setId: string;
  id: string;
  nivel: string;
  notiuni: string[];
}

function courseExercises(): { exercises: Exercise[]; notions: string[] } {
  const exercises: Exercise[] = [];
  const notions = new Set<string>();
  for (const chapter of readdirSync(CONTENT).sort()) {
    const sets = path.join(CONTENT, chapter, 'exercitii');
    let files: string[] = [];
    try {
      files = readdirSync(sets).filter((f) => f.endsWith('.json'));
    } catch {
      continue;
    }
    for (const file of files.sort()) {
      const set = JSON.parse(readFileSync(path.join(sets, file), 'utf8')) as {
        exercitii: { id: string; nivel?: string; notiuni?: string[] }[];
      };
      for (const e of set.exercitii) {
        const notiuni = e.notiuni ?? [];
        notiuni.forEach((n) => notions.add(n));
        exercises.push({
          setId: `${chapter}/${file.replace(/\.json$/, '')}`,
          id: e.id,
          nivel: e.nivel ?? 'mediu',
          notiuni,
        });
      }
    }
  }
  return { exercises, notions: [...notions] };
}

/** A pupil going through the course set by set over the year before now, with daily reviews. */
function history(exercises: Exercise[], count: number): Incercare[] {
  let seed = 7;
  const random = () => (seed = (seed * 1_103_515_245 + 12_345) % 2 ** 31) / 2 ** 31;
  const start = Date.now() - 365 * 86_400_000;
  const step = (365 * 86_400_000) / count;
  return Array.from({ length: count }, (_, i) => {
    const exercise = exercises[Math.floor((i / count) * exercises.length * 3 + random() * 20) % exercises.length];
    const review = random() < 0.15;
    const corect = random() < 0.7;
    return {
      set_id: review ? 'recapitulare/zi' : exercise.setId,
      exercitiu_id: exercise.id,
      notiuni: exercise.notiuni,
      nivel: exercise.nivel,
      parametri: '{"v":12}',
      raspuns: '42',
      corect,
      timp_ms: 5_000 + Math.floor(random() * 60_000),
      indicii: random() < 0.2 ? 1 : 0,
      a_vazut_rezolvarea: false,
      greseala: corect ? null : 'varianta-1',
      moment: new Date(start + i * step).toISOString(),
    };
  });
}

const { exercises, notions } = courseExercises();
const attempts = history(exercises, COUNT);
const recordsText = JSON.stringify(attempts);
const text = JSON.stringify(historyColumns(attempts));
const columns = JSON.parse(text) as IstoricIncercari;
const summary = summariseColumns(columns, notions);
const next: Incercare = { ...attempts[COUNT - 1], moment: new Date().toISOString() };

describe(`progress summary, ${COUNT} attempts of the development course (${(text.length / 1e6).toFixed(1)} MB)`, () => {
  bench('floor: parse the text and touch every attempt', () => {
    let n = 0;
    for (const code of (JSON.parse(text) as IstoricIncercari).cod) n += code;
    if (n < 0) throw new Error('unreachable');
  });
  bench('from scratch: parse and summarise (target ≤ 150 ms)', () => {
    summariseColumns(JSON.parse(text) as IstoricIncercari, notions);
  });
  bench('from scratch, the parse alone', () => {
    JSON.parse(text);
  });
  bench('from scratch, the summary alone (parsed columns)', () => {
    summariseColumns(columns, notions);
  });
  bench(
    `before: every attempt as a record (${(recordsText.length / 1e6).toFixed(1)} MB), parsed and summarised`,
    () => {
      summariseHistory(JSON.parse(recordsText) as Incercare[], notions);
    },
  );
  bench('brought up to date by one answer', () => {
    next.moment = new Date().toISOString();
    addToHistory(summary, next);
  });
});

// Figures for mastery over a long history and for rendering the longest lesson (printed, never asserted).
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { bench, describe } from 'vitest';
import type { Incercare } from '../src/records';
import { evaluateAchievements } from '../src/engine/achievements';
import { computeMastery, olympiadReadiness, selectDailyReview } from '../src/engine/mastery';
import { RandomSource } from '../src/engine/random';
import { renderRichText } from '../src/engine/rich-text';

const NOTIONS = 60;
const ATTEMPTS = 100_000;
const DAYS = 365;

function history(): Incercare[] {
  const draw = RandomSource(42);
  const start = Date.UTC(2025, 8, 1);
  const attempts: Incercare[] = [];
  for (let i = 0; i < ATTEMPTS; i++) {
    const time = start + Math.floor((i / ATTEMPTS) * DAYS * 86_400_000);
    const notion = Math.floor(draw() * NOTIONS);
    const notiuni = draw() < 0.3 ? [`n${notion}`, `n${(notion + 1) % NOTIONS}`] : [`n${notion}`];
    const corect = draw() < 0.75;
    const indicii = corect && draw() < 0.2 ? 1 : 0;
    attempts.push({
      set_id: draw() < 0.2 ? `recapitulare/${new Date(time).toISOString().slice(0, 10)}` : 'c/s',
      exercitiu_id: `e${i % 500}`,
      notiuni,
      nivel: 'mediu',
      parametri: '{}',
      raspuns: '1 m',
      corect,
      timp_ms: 5000 + Math.floor(draw() * 60_000),
      indicii,
      a_vazut_rezolvarea: false,
      greseala: corect ? null : draw() < 0.5 ? 'valoare' : 'transformare',
      moment: new Date(time).toISOString(),
    });
  }
  return attempts;
}

const attempts = history();
const ids = Array.from({ length: NOTIONS }, (_, i) => `n${i}`);
const notions = ids.map((id, i) => ({ id, nume: id, frecventa_olimpiada: i % 4 }));
const chapters = Array.from({ length: 6 }, (_, c) => ({ id: `c${c}`, notiuni: ids.slice(c * 10, c * 10 + 10) }));
const now = Date.UTC(2026, 8, 1);
let sink = 0;

describe(`mastery over ${ATTEMPTS} attempts and ${NOTIONS} notions`, () => {
  bench('computeMastery + selectDailyReview + evaluateAchievements', () => {
    const states = computeMastery(attempts, ids);
    const review = selectDailyReview(states, now, null);
    const achievements = evaluateAchievements(states, attempts, chapters, olympiadReadiness(states, notions));
    sink += review.scadente.length + achievements.length;
  });
});

/** The longest lesson of the development course, or a generated one when there is no course. */
function longestLesson(): { name: string; text: string } {
  // Benchmarks run from app/page; the course is two levels up.
  const course = resolve(process.cwd(), '../../continut');
  let best = { name: '', text: '' };
  if (existsSync(course)) {
    for (const chapter of readdirSync(course)) {
      const folder = join(course, chapter);
      if (!statSync(folder).isDirectory() || !existsSync(join(folder, 'capitol.json'))) continue;
      for (const file of readdirSync(folder).filter((f) => f.endsWith('.md'))) {
        const text = readFileSync(join(folder, file), 'utf8');
        if (text.length > best.text.length) best = { name: `${chapter}/${file}`, text };
      }
    }
  }
  if (best.text) return best;
  const paragraph = 'Viteza medie este $v = \\frac{d}{t}$, iar **distanța** se măsoară în metri.\n\n';
  const table = '| t (s) | d (m) |\n|---|---|\n| 1 | $2,5$ |\n| 2 | 5 |\n\n';
  const display = '$$\nv = \\frac{\\Delta x}{\\Delta t} = \\frac{100\\,\\text{m}}{20\\,\\text{s}}\n$$\n\n';
  return { name: 'generată', text: `# Lecție\n\n${(paragraph + table + display).repeat(40)}` };
}

const lesson = longestLesson();

describe(`renderRichText of the longest lesson (${lesson.name}, ${lesson.text.length} characters)`, () => {
  bench('renderRichText (KaTeX + marked + sanitiser)', () => {
    sink += renderRichText(lesson.text).length;
  });
});

export { sink };

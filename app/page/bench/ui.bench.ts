// Figures for opening the longest development lesson and its exercise set (printed, never
// asserted): the work the lesson page and the exercise window do before the browser paints —
// reading the files, parsing, drawing parameters, filling templates and rendering the formulas.
import { readFileSync, readdirSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { bench, describe } from 'vitest';
import { orderByLevel, parseExerciseSet, type Exercise } from '../src/engine/exercise-set';
import { parseLesson } from '../src/engine/lesson';
import { chooseParameters } from '../src/engine/parameters';
import { renderRichText } from '../src/engine/rich-text';
import { fillTemplates } from '../src/engine/templates';

const course = path.resolve(__dirname, '../../../continut');

/** The development lesson with the most lines, and the first exercise set it names. */
function longestLesson() {
  let best = { capitol: '', fisier: '', lines: 0, set: '' };
  for (const capitol of readdirSync(course).sort()) {
    let files: string[] = [];
    try {
      files = readdirSync(path.join(course, capitol)).filter((f) => f.endsWith('.md'));
    } catch {
      continue;
    }
    for (const fisier of files) {
      const text = readFileSync(path.join(course, capitol, fisier), 'utf8');
      const lines = text.split('\n').length;
      if (lines > best.lines) {
        const set = parseLesson(text).blocuri.find((b) => b.tip === 'exercitii' && b.atribute.id)?.atribute.id ?? '';
        best = { capitol, fisier, lines, set };
      }
    }
  }
  return best;
}

const lesson = longestLesson();
let sink = 0;

/** Every text the card shows for one exercise, templated and rendered. */
function renderExercise(exercise: Exercise, seed: number): void {
  const params = chooseParameters(exercise, seed);
  const texts: string[] = [
    exercise.tip === 'adevarat-fals' ? exercise.afirmatie : (exercise.enunt ?? ''),
    exercise.rezolvare,
    ...exercise.indicii,
  ];
  if (exercise.tip === 'grila') texts.push(...exercise.variante);
  if (exercise.tip === 'adevarat-fals') texts.push(...exercise.justificari);
  if (exercise.tip === 'gaseste-greseala') texts.push(...exercise.pasi);
  if (exercise.tip === 'pas-cu-pas') texts.push(...exercise.pasi.map((s) => s.cerinta));
  for (const text of texts) sink += renderRichText(fillTemplates(text, params)).length;
}

describe(`open the longest development lesson (${lesson.capitol}/${lesson.fisier}, ${lesson.lines} lines)`, () => {
  bench('lesson text read, parsed and every block rendered with its formulas', async () => {
    const parsed = parseLesson(await readFile(path.join(course, lesson.capitol, lesson.fisier), 'utf8'));
    for (const block of parsed.blocuri) sink += renderRichText(block.continut).length;
  });

  let seed = 1;
  bench(`its exercise set "${lesson.set}" read, validated, ordered and the first exercise rendered`, async () => {
    const text = await readFile(path.join(course, lesson.capitol, 'exercitii', `${lesson.set}.json`), 'utf8');
    const exercises = orderByLevel(parseExerciseSet(text).exercitii);
    renderExercise(exercises[0], seed++);
  });
});

// Keeps the results alive so the measured work cannot be dropped.
export { sink };

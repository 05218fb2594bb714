// Prints how well the answer guard does on the corpus: leaks caught out of all leaks, and honest
// answers wrongly refused out of all honest ones. Run from app/page: node tests/guard/figures.mjs
/* global console */
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const root = fileURLToPath(new URL('../..', import.meta.url));
const server = await createServer({ root, logLevel: 'silent', server: { middlewareMode: true }, appType: 'custom' });
try {
  const { GUARD_CORPUS } = await server.ssrLoadModule('/tests/guard/corpus.ts');
  const { guardFigures, guardVerdict, figuresText } = await server.ssrLoadModule('/tests/guard/measure.ts');
  for (const entry of GUARD_CORPUS) {
    const verdict = guardVerdict(entry);
    const wrong = (verdict === 'respins') !== entry.dezvaluie;
    if (wrong)
      console.log(
        `${entry.dezvaluie ? 'scăpat ' : 'refuzat'}  ${entry.exercitiu.sursa}: ${entry.raspuns.slice(0, 70)}`,
      );
  }
  console.log(figuresText(guardFigures(GUARD_CORPUS)));
} finally {
  await server.close();
}

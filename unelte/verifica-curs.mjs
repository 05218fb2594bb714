#!/usr/bin/env node
// Checks a course folder the way the application loads it (see verifica-curs/course.ts).
//   node unelte/verifica-curs.mjs [--kovra build/kovra] [continut]
// Runs the TypeScript of the page's engine directly through Vite's module runner, from the
// page's npm packages (installed by ./dev build).
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = join(ROOT, 'app', 'page');
const VITE = join(PAGE, 'node_modules', 'vite', 'dist', 'node', 'index.js');

if (!existsSync(VITE)) {
  console.error(`Lipsesc pachetele paginii (${VITE}); rulează întâi ./dev build.`);
  process.exit(2);
}
const { runnerImport } = await import(pathToFileURL(VITE).href);
const { module } = await runnerImport(join(ROOT, 'unelte', 'verifica-curs', 'main.ts'), {
  root: PAGE,
  configFile: false,
  logLevel: 'error',
});
process.exitCode = module.main(process.argv.slice(2), ROOT);

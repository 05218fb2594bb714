#!/usr/bin/env node
// Runs the voice tool (voce-timpi/main.ts) through Vite's module runner, so it parses scenarios
// with the page's own TypeScript parser; see unelte/voce.
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const PAGE = join(ROOT, "app", "page");
const VITE = join(PAGE, "node_modules", "vite", "dist", "node", "index.js");

if (!existsSync(VITE)) {
  console.error(
    `Lipsesc pachetele paginii (${VITE}); rulează întâi ./dev build.`,
  );
  process.exit(2);
}
const { runnerImport } = await import(pathToFileURL(VITE).href);
const { module } = await runnerImport(
  join(ROOT, "unelte", "voce-timpi", "main.ts"),
  {
    root: PAGE,
    configFile: false,
    logLevel: "error",
  },
);
process.exitCode = module.main(process.argv.slice(2), ROOT);

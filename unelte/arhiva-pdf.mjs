#!/usr/bin/env node
// Turns the Markdown papers of the archive folder (continut/arhiva/*.md) into the PDF files that
// arhiva.json names, so an author edits text and re-runs this instead of editing PDFs by hand.
//   node unelte/arhiva-pdf.mjs            every paper
//   node unelte/arhiva-pdf.mjs a.md b.md  only these
// Needs the page's npm packages (marked, katex) and Chromium (CHROMIUM, default /usr/bin/chromium).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const ARCHIVE = join(ROOT, 'continut', 'arhiva');
const pageRequire = createRequire(join(ROOT, 'app', 'page', 'package.json'));
const { marked } = pageRequire('marked');
const katex = pageRequire('katex');
const katexCss = pathToFileURL(pageRequire.resolve('katex/dist/katex.min.css')).href;
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Mathematics first, Markdown second, as the application renders lesson texts. Each formula
// waits behind a placeholder while marked runs, so underscores and stars in KaTeX's output
// are not read as Markdown.
function renderMarkdown(text) {
  const formulas = [];
  const hold = (source, displayMode) =>
    `\uE000${formulas.push(katex.renderToString(source.trim(), { displayMode, throwOnError: false })) - 1}\uE001`;
  const withMath = text
    .replace(/\$\$([\s\S]+?)\$\$/g, (_m, inner) => hold(inner, true))
    .replace(/\$([^$\n]+)\$/g, (_m, inner) => hold(inner, false));
  return marked.parse(withMath, { async: false }).replace(/\uE000(\d+)\uE001/g, (_m, i) => formulas[Number(i)]);
}

const escapeHtml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function page(title, body) {
  return `<!doctype html>
<html lang="ro"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title>
<link rel="stylesheet" href="${katexCss}">
<style>
  @page { size: A4; margin: 18mm 16mm; }
  body { font-family: 'DejaVu Serif', 'Noto Serif', serif; font-size: 11.5pt; line-height: 1.45; color: #1c2733; }
  h1 { font-size: 18pt; margin: 0 0 4pt; }
  h2 { font-size: 13pt; margin: 16pt 0 6pt; border-bottom: 1px solid #9aa6b2; padding-bottom: 2pt; }
  table { border-collapse: collapse; width: 100%; margin: 6pt 0; page-break-inside: auto; }
  tr { page-break-inside: avoid; }
  th, td { border: 1px solid #9aa6b2; padding: 4pt 6pt; vertical-align: top; }
  th { background: #eef2f5; }
  td:last-child, th:last-child { text-align: center; width: 12%; }
  td:first-child, th:first-child { width: 10%; text-align: center; }
  em { color: #4a5561; }
</style></head><body>${body}</body></html>`;
}

function toPdf(mdPath) {
  const text = readFileSync(mdPath, 'utf8');
  const title = /^#\s+(.+)$/m.exec(text)?.[1] ?? basename(mdPath, '.md');
  const work = mkdtempSync(join(tmpdir(), 'kovra-arhiva-'));
  try {
    const html = join(work, 'lucrare.html');
    writeFileSync(html, page(title, renderMarkdown(text)));
    const pdf = join(dirname(mdPath), `${basename(mdPath, '.md')}.pdf`);
    execFileSync(
      chromium,
      [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--no-first-run',
        `--user-data-dir=${join(work, 'profil')}`,
        '--no-pdf-header-footer',
        `--print-to-pdf=${pdf}`,
        pathToFileURL(html).href,
      ],
      { stdio: ['ignore', 'ignore', 'pipe'] },
    );
    console.log(`${pdf}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

const wanted = process.argv.slice(2);
const papers = wanted.length > 0 ? wanted.map((f) => resolve(ARCHIVE, f)) : readdirSync(ARCHIVE).filter((f) => f.endsWith('.md')).map((f) => join(ARCHIVE, f));
for (const paper of papers) toPdf(paper);

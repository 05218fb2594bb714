// Development-server plugin that lets the page run in an ordinary browser: it serves the
// course under the content prefix, and answers the three listings by asking the built host
// itself (`kovra --invoke`), so the listing rules exist only once.
import { execFile } from 'node:child_process';
import { createReadStream } from 'node:fs';
import type { IncomingMessage, ServerResponse } from 'node:http';
import path from 'node:path';
import type { Plugin } from 'vite';
import { CONTENT_PREFIX, resolveContentRequest, type ContentAnswer } from './content-paths.ts';

type Listing = Extract<ContentAnswer, { kind: 'listing' }>;

export interface ContinutOptions {
  /** The course folder; defaults to $KOVRA_CONTINUT, else the repository's development course. */
  contentDir?: string;
  /** The built host; defaults to $KOVRA_EXE, else the repository's build/kovra. */
  kovraExe?: string;
}

interface Settings {
  contentDir: string;
  kovraExe: string;
}

/** Paths given in the environment are taken relative to the repository, like the defaults. */
export function previewSettings(repositoryDir: string, options: ContinutOptions = {}): Settings {
  const fromEnv = (name: string) => process.env[name] || undefined;
  return {
    contentDir: path.resolve(repositoryDir, options.contentDir ?? fromEnv('KOVRA_CONTINUT') ?? 'continut'),
    kovraExe: path.resolve(repositoryDir, options.kovraExe ?? fromEnv('KOVRA_EXE') ?? 'build/kovra'),
  };
}

function answerText(response: ServerResponse, status: number, text: string): void {
  response.statusCode = status;
  response.setHeader('Content-Type', 'text/plain; charset=utf-8');
  response.setHeader('Cache-Control', 'no-store');
  response.setHeader('X-Content-Type-Options', 'nosniff');
  response.end(text);
}

/** Runs one listing command headless: stdout is its JSON, a failure its text on stderr. */
function runListing(settings: Settings, listing: Listing, response: ServerResponse) {
  const env = { ...process.env, KOVRA_CONTINUT: settings.contentDir };
  const argv = ['--invoke', listing.command, JSON.stringify(listing.args)];
  execFile(settings.kovraExe, argv, { env, maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
    if (!error) {
      response.setHeader('Content-Type', 'application/json; charset=utf-8');
      response.setHeader('Cache-Control', 'no-store');
      response.end(stdout);
      return;
    }
    const missing = 'code' in error && error.code === 'ENOENT';
    const text =
      stderr.replace(/\n$/, '') ||
      (missing
        ? `Nu găsesc ${settings.kovraExe}: construiește-l cu ./dev build.`
        : `${settings.kovraExe}: ${error.message}`);
    answerText(response, 500, text);
  });
}

async function serveContent(settings: Settings, request: IncomingMessage, response: ServerResponse) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    answerText(response, 405, 'Doar citire.');
    return;
  }
  const answer = await resolveContentRequest(settings.contentDir, request.url ?? '');
  if (answer.kind === 'failure') {
    answerText(response, answer.status, answer.text);
  } else if (answer.kind === 'listing') {
    runListing(settings, answer, response);
  } else {
    response.setHeader('Content-Type', answer.mediaType);
    response.setHeader('Cache-Control', 'no-store');
    response.setHeader('X-Content-Type-Options', 'nosniff');
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(answer.file)
      .on('error', (error) => answerText(response, 500, `${answer.file}: ${error.message}`))
      .pipe(response);
  }
}

export function continutServer(repositoryDir: string, options: ContinutOptions = {}): Plugin {
  return {
    name: 'kovra-continut',
    apply: 'serve',
    configureServer(server) {
      const settings = previewSettings(repositoryDir, options);
      server.config.logger.info(`  Cursul: ${settings.contentDir}`);
      // Registered before Vite's own handlers, so nothing else answers under the prefix.
      server.middlewares.use((request, response, next) => {
        if (!request.url?.startsWith(CONTENT_PREFIX)) return next();
        serveContent(settings, request, response).catch((error: unknown) =>
          answerText(response, 500, error instanceof Error ? error.message : String(error)),
        );
      });
    },
  };
}

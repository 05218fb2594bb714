// Starts a preview dev server on an ephemeral loopback port and makes raw requests to it.
import { request } from 'node:http';
import type { AddressInfo } from 'node:net';
import { mkdtempSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createServer, type InlineConfig, type ViteDevServer } from 'vite';

export interface RunningServer {
  server: ViteDevServer;
  origin: string;
  port: number;
}

export async function startServer(config: InlineConfig): Promise<RunningServer> {
  const server = await createServer({
    logLevel: 'silent',
    // Its own optimiser cache, so parallel dev servers in the checkout do not share one.
    cacheDir: mkdtempSync(path.join(os.tmpdir(), 'kovra-vite-')),
    ...config,
    // No hot reload: a file saved elsewhere in the checkout must not reload a page under test.
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false, watch: null, ...config.server },
  });
  await server.listen();
  const { address, port } = server.httpServer!.address() as AddressInfo;
  return { server, port, origin: `http://${address}:${port}` };
}

export interface RawAnswer {
  status: number;
  type: string;
  body: string;
}

/** A GET with the request target sent exactly as given (no normalising of `..`). */
export function rawGet(port: number, target: string): Promise<RawAnswer> {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: target, method: 'GET' }, (res) => {
      const chunks: Buffer[] = [];
      res.on('data', (c: Buffer) => chunks.push(c));
      res.on('end', () =>
        resolve({
          status: res.statusCode ?? 0,
          type: String(res.headers['content-type'] ?? ''),
          body: Buffer.concat(chunks).toString('utf8'),
        }),
      );
    });
    req.on('error', reject);
    req.end();
  });
}

import { fileURLToPath } from 'node:url';
import { defineConfig, mergeConfig } from 'vite';
import pageConfig from './vite.config.ts';
import { continutServer } from './preview/continut-plugin.ts';

// The page served to an ordinary browser together with the course, for course authors
// (`./dev preview`). Loopback only: the server exposes the course folder.
const repositoryDir = fileURLToPath(new URL('../..', import.meta.url));

export default mergeConfig(
  pageConfig,
  defineConfig({
    root: fileURLToPath(new URL('.', import.meta.url)),
    plugins: [continutServer(repositoryDir)],
    server: { host: '127.0.0.1', strictPort: false },
  }),
);

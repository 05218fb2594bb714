import { defineConfig } from 'vitest/config';

// Browser tests of the preview server: real Vite dev servers and Debian's Chromium, in Node.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['tests/preview/**/*.test.ts'],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});

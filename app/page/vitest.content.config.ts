import { defineConfig } from 'vitest/config';

// The check of the development course: it reads the content directory through the built host,
// so it runs in Node, apart from the jsdom unit tests.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['tests/content/**/*.test.ts'],
    testTimeout: 60_000,
  },
});

import { defineConfig } from 'vitest/config';

// End-to-end tests of the real window through WebKitWebDriver; run under Xvfb by CTest.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['tests/window/**/*.test.ts'],
    fileParallelism: false,
    testTimeout: 120_000,
    hookTimeout: 60_000,
  },
});

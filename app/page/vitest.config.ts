import { defineConfig } from 'vitest/config';
import solid from 'vite-plugin-solid';

// Unit and component tests (jsdom). Browser and window tests have their own configs.
export default defineConfig({
  plugins: [solid()],
  resolve: { conditions: ['development', 'browser'] },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tests/unit/**/*.test.ts', 'tests/unit/**/*.test.tsx'],
  },
});

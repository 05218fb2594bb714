// Lint rules for the page: TypeScript and Solid, and the direction of imports between layers:
// ui → loaders → engine, loaders → access; records are shared by all; nothing imports back.
import js from '@eslint/js';
import solid from 'eslint-plugin-solid/configs/typescript';
import tseslint from 'typescript-eslint';

/** An import-direction rule: files matching `files` may not import the `forbidden` folders. */
const layer = (files, forbidden, message) => ({
  files,
  rules: {
    'no-restricted-imports': [
      'error',
      {
        patterns: [
          {
            regex: `(^|/)(${forbidden.join('|')})(/|$)`,
            message,
          },
        ],
      },
    ],
  },
});

export default tseslint.config(
  { ignores: ['node_modules/**', 'dist/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    ...solid,
    languageOptions: { parser: tseslint.parser, parserOptions: { project: false } },
  },
  {
    // Node scripts: the window tests' driver and this configuration.
    files: ['**/*.mjs', '*.js'],
    languageOptions: {
      globals: {
        process: 'readonly',
        URL: 'readonly',
        fetch: 'readonly',
        AbortSignal: 'readonly',
        setTimeout: 'readonly',
      },
    },
  },
  {
    rules: {
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
    },
  },
  layer(['src/engine/**'], ['access', 'loaders', 'ui'], 'The engine is pure: it may not use the host or the screen.'),
  layer(['src/loaders/**'], ['ui'], 'Loaders serve the screen and may not import it.'),
  layer(['src/access/**'], ['engine', 'loaders', 'ui'], 'The access layer only talks to the host.'),
  layer(['src/records/**'], ['access', 'engine', 'loaders', 'ui'], 'Records are plain shapes shared by every layer.'),
);

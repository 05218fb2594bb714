// @vitest-environment node
// The lint configuration keeps the layers' imports pointing one way.
import { ESLint } from 'eslint';
import path from 'node:path';
import { describe, expect, it } from 'vitest';

const eslint = new ESLint({ cwd: path.resolve(import.meta.dirname, '../..') });

/** The rules that fail for `text` saved as `file`. */
async function failures(file: string, text: string): Promise<string[]> {
  const [result] = await eslint.lintText(`${text}\nexport const x = y;\n`, { filePath: file });
  return result.messages.map((m) => m.ruleId ?? m.message);
}

const IMPORT_RULE = 'no-restricted-imports';

describe('import direction', () => {
  it.each([
    ['src/engine/x.ts', "import { y } from '../access';"],
    ['src/engine/x.ts', "import type { y } from '../ui/exercise/ExerciseCard';"],
    ['src/engine/kinds/x.ts', "import { y } from '../../loaders/attempts';"],
    ['src/loaders/x.ts', "import { y } from '../ui/common/Icon';"],
    ['src/access/x.ts', "import { y } from '../engine/session';"],
    ['src/records/x.ts', "import type { y } from '../access';"],
  ])('refuses %s importing %s', async (file, text) => {
    expect(await failures(file, text)).toContain(IMPORT_RULE);
  });

  it.each([
    ['src/ui/exercise/x.ts', "import { y } from '../../loaders/attempts';"],
    ['src/loaders/x.ts', "import { y } from '../engine/session';"],
    ['src/loaders/x.ts', "import { y } from '../access';"],
    ['src/engine/x.ts', "import type { y } from '../records';"],
  ])('allows %s importing %s', async (file, text) => {
    expect(await failures(file, text)).not.toContain(IMPORT_RULE);
  });
});

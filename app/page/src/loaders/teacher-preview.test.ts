import { describe, expect, it } from 'vitest';
import { askTeacher } from './teacher';
import { requestWeeklyReport } from './teacher-memory';

const ONLY_IN_APP = 'Profesorul merge doar în aplicație, nu în previzualizarea din browser.';

describe('the teacher in the browser preview', () => {
  it('fails every question and the weekly report with the same sentence', async () => {
    const screen = { lectie: () => null, exercitiu: () => null, deseneaza: () => undefined };
    await expect(askTeacher('indiciu', 'Q', [], screen)).rejects.toBe(ONLY_IN_APP);
    await expect(requestWeeklyReport('3 zile')).rejects.toBe(ONLY_IN_APP);
  });
});

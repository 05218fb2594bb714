// `./dev check-course [FOLDER]`: checks a course folder and prints one line per fault, addressed
// to the author; the exit status is 0 only for a sound course.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { checkCourse } from './course';

export function main(args: readonly string[], root: string): number {
  const rest = [...args];
  let exe = process.env.KOVRA_EXE ?? resolve(root, 'build', 'kovra');
  const at = rest.indexOf('--kovra');
  if (at !== -1) [, exe] = rest.splice(at, 2);
  if (rest.length > 1 || exe === undefined) {
    console.error('Folosire: verifica-curs [--kovra EXECUTABIL] [FOLDER] (implicit: continut)');
    return 2;
  }
  if (!existsSync(exe)) {
    console.error(`Nu găsesc aplicația construită (${exe}); rulează întâi ./dev build.`);
    return 2;
  }
  const folder = resolve(rest[0] ?? resolve(root, 'continut'));
  const started = Date.now();
  const problems = checkCourse(folder, exe);
  for (const line of problems) console.log(line);
  const seconds = ((Date.now() - started) / 1000).toFixed(1).replace('.', ',');
  console.log(
    problems.length === 0
      ? `Cursul din ${folder} e în regulă (${seconds} s).`
      : `${problems.length} probleme în cursul din ${folder} (${seconds} s).`,
  );
  return problems.length === 0 ? 0 : 1;
}

// Every lesson's formula sheet, read one lesson after another in course order.
import { citeste_lectie, lista_capitole } from '../access';
import { formulaSheetOf, type FormulaSheet } from '../engine/formula-sheets';
import { parseLesson } from '../engine/lesson';

/** Any unreadable or unparsable lesson fails the whole load with its message. */
export async function loadFormulaSheets(): Promise<FormulaSheet[]> {
  const chapters = await lista_capitole();
  const sheets: FormulaSheet[] = [];
  for (const [c, chapter] of chapters.entries()) {
    for (const [l, lesson] of chapter.lectii.entries()) {
      const text = await citeste_lectie(chapter.id, lesson.fisier);
      let parsed;
      try {
        parsed = parseLesson(text);
      } catch (error) {
        // The author learns which lesson the line number belongs to.
        throw new Error(`${chapter.id}/${lesson.fisier}: ${error instanceof Error ? error.message : String(error)}`);
      }
      sheets.push(
        formulaSheetOf(parsed, {
          capitol: chapter.id,
          fisier: lesson.fisier,
          nr: `${c + 1}.${l + 1}`,
          titlu: lesson.titlu,
        }),
      );
    }
  }
  return sheets;
}

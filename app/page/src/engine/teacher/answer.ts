// A teacher's answer split into its text and the drawing of its first `<tabla>` block.
import type { BoardElement } from '../board/elements';
import { cleanTeacherText } from './clean-text';
import { drawingFromBlock } from './drawing';

export interface TeacherAnswer {
  text: string;
  desen: BoardElement[];
}

const OPENING = /<tabla>/i;
const CLOSING = /<\/tabla>/i;

/** The first block runs to its closing tag, or to the end of the answer when it has none. */
export function parseTeacherAnswer(raw: string): TeacherAnswer {
  const open = OPENING.exec(raw);
  if (!open) return { text: cleanTeacherText(raw), desen: [] };
  const inside = open.index + open[0].length;
  const close = CLOSING.exec(raw.slice(inside));
  const blockEnd = close ? inside + close.index : raw.length;
  const after = close ? blockEnd + close[0].length : raw.length;
  return {
    text: cleanTeacherText(raw.slice(0, open.index) + raw.slice(after)),
    desen: drawingFromBlock(raw.slice(inside, blockEnd)),
  };
}

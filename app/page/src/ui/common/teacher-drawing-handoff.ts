// Drawings made by the AI teacher, waiting for the drawing board to take them in.
import { createSignal } from 'solid-js';
import type { BoardElement } from '../../engine/board/elements';

export interface TeacherDrawingHandoff {
  elemente: BoardElement[] | null;
}

const [state, setState] = createSignal<TeacherDrawingHandoff>({ elemente: null });

export const teacherDrawingHandoff = state;

/** Hands a drawing to the board; one that is still waiting is extended, not replaced. */
export function handTeacherDrawing(elemente: BoardElement[]): void {
  const waiting = state().elemente ?? [];
  setState({ elemente: [...waiting, ...elemente] });
}

/** The board takes the waiting drawing and empties the record. */
export function takeTeacherDrawing(): BoardElement[] | null {
  const elemente = state().elemente;
  if (elemente !== null) setState({ elemente: null });
  return elemente;
}

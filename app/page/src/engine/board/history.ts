// Undo and redo of a board: every change replaces the whole element list, so a step is a list.
import type { BoardElement } from './elements';

export interface BoardHistory {
  readonly curent: readonly BoardElement[];
  readonly trecut: readonly (readonly BoardElement[])[];
  readonly viitor: readonly (readonly BoardElement[])[];
  readonly poateAnula: boolean;
  readonly poateReface: boolean;
}

function history(
  curent: readonly BoardElement[],
  trecut: readonly (readonly BoardElement[])[],
  viitor: readonly (readonly BoardElement[])[],
): BoardHistory {
  return { curent, trecut, viitor, poateAnula: trecut.length > 0, poateReface: viitor.length > 0 };
}

/** A fresh history on a loaded list: nothing to undo past it. */
export function startHistory(curent: readonly BoardElement[]): BoardHistory {
  return history(curent, [], []);
}

export function fa(h: BoardHistory, next: readonly BoardElement[]): BoardHistory {
  return history(next, [...h.trecut, h.curent], []);
}

export function anuleaza(h: BoardHistory): BoardHistory {
  if (!h.poateAnula) return h;
  return history(h.trecut[h.trecut.length - 1], h.trecut.slice(0, -1), [...h.viitor, h.curent]);
}

export function reface(h: BoardHistory): BoardHistory {
  if (!h.poateReface) return h;
  return history(h.viitor[h.viitor.length - 1], [...h.trecut, h.curent], h.viitor.slice(0, -1));
}

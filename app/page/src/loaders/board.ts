// A board's drawing in the store: reading and checking it, the debounced save, and the exported image.
import { exporta_png, failureText, tabla_citeste, tabla_scrie } from '../access';
import type { BoardElement } from '../engine/board/elements';

export const SAVE_DELAY_MS = 600;

const KINDS = new Set(['creion', 'marcator', 'linie', 'vector', 'dreptunghi', 'cerc', 'text', 'grafic']);

/** The stored list; nothing stored is an empty board. Text that is not a drawing rejects. */
export function parseBoard(text: string | null): BoardElement[] {
  if (text === null || text.trim() === '') return [];
  const value: unknown = JSON.parse(text);
  if (!Array.isArray(value)) throw new Error('conținutul salvat nu este o listă de desene');
  for (const element of value) {
    const tip: unknown = typeof element === 'object' && element !== null ? (element as { tip?: unknown }).tip : null;
    if (typeof tip !== 'string' || !KINDS.has(tip))
      throw new Error(`element necunoscut pe tablă: ${JSON.stringify(tip)}`);
  }
  return value as BoardElement[];
}

export async function loadBoard(cheie: string): Promise<BoardElement[]> {
  return parseBoard(await tabla_citeste(cheie));
}

export const boardLoadFailed = (error: unknown) => `Tabla nu s-a putut încărca: ${failureText(error)}`;
export const boardSaveFailed = (error: unknown) => `Tabla nu s-a putut salva: ${failureText(error)}`;

export function saveBoard(cheie: string, list: readonly BoardElement[]): Promise<void> {
  return tabla_scrie(cheie, JSON.stringify(list));
}

export interface BoardSaver {
  /** A change: the list is written once the drawing has rested for the delay. */
  schedule(list: readonly BoardElement[]): void;
  /** Writes a waiting list at once (the board is going away). */
  flush(): void;
}

/** Saves one key's drawing, each change restarting the delay; failures go to `onError`. */
export function createBoardSaver(cheie: string, onError: (message: string) => void): BoardSaver {
  let waiting: readonly BoardElement[] | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const write = () => {
    clearTimeout(timer);
    timer = undefined;
    const list = waiting;
    waiting = null;
    if (list !== null) saveBoard(cheie, list).catch((error: unknown) => onError(boardSaveFailed(error)));
  };
  return {
    schedule(list) {
      waiting = list;
      clearTimeout(timer);
      timer = setTimeout(write, SAVE_DELAY_MS);
    },
    flush: write,
  };
}

/** The name the image is saved under; the host makes it a safe file name. */
export const boardImageName = (cheie: string) => `tabla-${cheie}`;

/** Saves the board's image; the message line's text either way. */
export async function saveBoardImage(cheie: string, dataUrl: string): Promise<string> {
  try {
    return `Imaginea a fost salvată: ${await exporta_png(boardImageName(cheie), dataUrl)}`;
  } catch (error) {
    return `Imaginea nu s-a putut salva: ${failureText(error)}`;
  }
}

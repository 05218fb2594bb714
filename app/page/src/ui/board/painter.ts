// The board's canvas with a cached layer: the committed drawing is painted once per change of the
// list, the view or the size, and each pointer move copies it and paints only the element in progress.
import type { BoardElement, BoardView } from '../../engine/board/elements';
import { paintBoard, paintOver } from './render';

export class BoardPainter {
  private readonly cache = document.createElement('canvas');
  private width = 0;
  private height = 0;
  private pixelRatio = 1;
  /** What the cached layer shows; null when it must be painted afresh. */
  private list: readonly BoardElement[] | null = null;
  private view: BoardView = { s: 1, tx: 0, ty: 0 };

  constructor(private readonly canvas: HTMLCanvasElement) {}

  /** Sizes both canvases to `width` × `height` CSS pixels at the device's pixel ratio. */
  resize(width: number, height: number, pixelRatio: number): void {
    this.width = width;
    this.height = height;
    this.pixelRatio = pixelRatio;
    this.list = null;
    for (const c of [this.canvas, this.cache]) {
      c.width = Math.max(1, Math.round(width * pixelRatio));
      c.height = Math.max(1, Math.round(height * pixelRatio));
    }
  }

  /**
   * Repaints the cached layer; the visible canvas follows with no element in progress. A list that
   * only grew at its end under the same view and size gets just its new elements painted over the
   * layer: they are on top of everything, so the pixels are those of a whole repaint.
   */
  setScene(list: readonly BoardElement[], view: BoardView): void {
    const ctx = this.cache.getContext('2d');
    if (!ctx) return;
    const previous = this.list;
    if (view === this.view && previous && list.length >= previous.length && previous.every((e, i) => list[i] === e)) {
      for (let i = previous.length; i < list.length; i++) paintOver(ctx, list[i], view, this.pixelRatio);
    } else {
      paintBoard(ctx, list, view, this.width, this.height, this.pixelRatio);
    }
    this.list = list;
    this.view = view;
    this.present(null);
  }

  /** The cached layer with `draft` on top. */
  present(draft: BoardElement | null): void {
    const ctx = this.canvas.getContext('2d');
    if (!ctx) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(this.cache, 0, 0);
    if (draft) paintOver(ctx, draft, this.view, this.pixelRatio);
  }
}

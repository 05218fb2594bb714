// Which lesson figure or chart the full-window viewer shows; the viewer itself reads this.
import { createSignal } from 'solid-js';

export type ViewedFigure =
  | { tip: 'imagine'; cheie: string; src: string; legenda: string }
  | { tip: 'grafic'; cheie: string; text: string; titlu: string; axaX: string; axaY: string };

export interface FigureViewerState {
  deschis: ViewedFigure | null;
}

const [state, setState] = createSignal<FigureViewerState>({ deschis: null });

export const figureViewerState = state;

export function openFigure(figure: ViewedFigure): void {
  setState({ deschis: figure });
}

export function closeFigure(): void {
  setState({ deschis: null });
}

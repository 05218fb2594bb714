// The board's tools, colours and thicknesses, in toolbar order.
import type { BoardIconName } from './board-icons';

export type ToolId = 'creion' | 'marcator' | 'linie' | 'vector' | 'dreptunghi' | 'cerc' | 'text' | 'radiera' | 'mana';

export const TOOLS: readonly { id: ToolId & BoardIconName; nume: string }[] = [
  { id: 'creion', nume: 'Creion' },
  { id: 'marcator', nume: 'Marcator' },
  { id: 'linie', nume: 'Linie dreaptă' },
  { id: 'vector', nume: 'Vector' },
  { id: 'dreptunghi', nume: 'Dreptunghi' },
  { id: 'cerc', nume: 'Cerc sau elipsă' },
  { id: 'text', nume: 'Text' },
  { id: 'radiera', nume: 'Radieră' },
  { id: 'mana', nume: 'Mută foaia sau un grafic' },
];

export const COLOURS: readonly { nume: string; culoare: string }[] = [
  { nume: 'Negru', culoare: '#1c2733' },
  { nume: 'Albastru', culoare: '#1d5fa6' },
  { nume: 'Roșu', culoare: '#d62f2f' },
  { nume: 'Verde', culoare: '#0f8f63' },
];

export const THICKNESSES = [2, 4, 8] as const;
export const INITIAL_THICKNESS = 4;

export const TEXT_SIZE = 22;
export const GRAPH_COLOUR = '#1d5fa6';
export const GRAPH_WIDTH = 420;
export const GRAPH_HEIGHT = 280;

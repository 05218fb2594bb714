// Line icons of the figure viewer's toolbar, drawn in the current text colour and hidden from assistive technology.
import type { AnnotationTool } from '../../engine/annotations';

const PATHS: Record<AnnotationTool | 'anuleaza' | 'sterge' | 'inchide', string> = {
  creion: 'M4 20l4-1L19 8l-3-3L5 16zM14 7l3 3',
  marcator: 'M14 4l6 6-8 8H6v-6zM6 12l6 6M3 21h9',
  linie: 'M5 19L19 5',
  text: 'M5 7V4h14v3M12 4v16M9 20h6',
  radiera: 'M4 15l9-9 7 7-6 6H8zM9 10l7 7M10 20h10',
  anuleaza: 'M9 14L4 9l5-5M4 9h10a6 6 0 0 1 0 12h-4',
  sterge: 'M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3',
  inchide: 'M6 6l12 12M18 6L6 18',
};

export function FigureIcon(props: { name: keyof typeof PATHS }) {
  return (
    <svg
      class="icon"
      width="20"
      height="20"
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="2"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d={PATHS[props.name]} />
    </svg>
  );
}

// The drawing board's own line icons, in the current text colour and hidden from assistive technology.
import { StrokeIcon } from '../common/Icon';
const PATHS = {
  creion: 'M4 20l1-5L16 4l4 4L9 19zM14 6l4 4',
  marcator: 'M9 14l-4 4v2h6l2-2M9 14l8-10 3 3-8 10zM4 22h16',
  linie: 'M5 19L19 5',
  vector: 'M5 19L19 5M11 5h8v8',
  dreptunghi: 'M4 6h16v12H4z',
  cerc: 'M12 5c5 0 9 3 9 7s-4 7-9 7-9-3-9-7 4-7 9-7z',
  text: 'M5 6V4h14v2M12 4v16M9 20h6',
  radiera: 'M8 20h12M4 14l9-9 6 6-8 8H8zM9 9l6 6',
  mana: 'M8 13V6a1.5 1.5 0 0 1 3 0v5V4.5a1.5 1.5 0 0 1 3 0V11V6a1.5 1.5 0 0 1 3 0v8c0 4-2 7-6 7-3 0-4-1-6-4l-2-3a1.5 1.5 0 0 1 2.5-1.5L8 15',
  anuleaza: 'M9 14L4 9l5-5M4 9h10a6 6 0 0 1 0 12h-3',
  reface: 'M15 14l5-5-5-5M20 9H10a6 6 0 0 0 0 12h3',
  sterge: 'M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13M10 11v6M14 11v6',
  'sterge-caracter': 'M9 5h11v14H9l-6-7zM12 9l5 6M17 9l-5 6',
  imagine: 'M4 5h16v14H4zM4 16l5-5 4 4 3-3 4 4M15 9h.01',
  calculator:
    'M6 3h12v18H6zM9 7h6M9 11h.01M12 11h.01M15 11h.01M9 14h.01M12 14h.01M15 14h.01M9 17h.01M12 17h.01M15 17h.01',
} as const;

export type BoardIconName = keyof typeof PATHS;

export function BoardIcon(props: { name: BoardIconName }) {
  return <StrokeIcon path={PATHS[props.name]} />;
}

// Small line icons drawn in the current text colour; decorative, hidden from assistive technology.
const PATHS = {
  formule: 'M5 4h14M5 4l7 8-7 8h14',
  arhiva: 'M3 5h18v4H3zM5 9v10h14V9M10 13h4',
  progres: 'M4 20V10M10 20V4M16 20v-7M22 20H2',
  concurs: 'M8 21h8M12 17v4M7 4h10v5a5 5 0 0 1-10 0zM7 6H3a4 4 0 0 0 4 4M17 6h4a4 4 0 0 1-4 4',
  setari:
    'M12 15a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM19 12l2-1-1-3-2 .5-1.5-1.5.5-2-3-1-1 2h-2l-1-2-3 1 .5 2L6 7.5 4 7 3 10l2 1v2l-2 1 1 3 2-.5 1.5 1.5-.5 2 3 1 1-2h2l1 2 3-1-.5-2 1.5-1.5 2 .5 1-3-2-1z',
  meniu: 'M3 6h18M3 12h18M3 18h18',
  inchide: 'M6 6l12 12M18 6L6 18',
  bifa: 'M4 12l5 5L20 6',
  cruce: 'M6 6l12 12M18 6L6 18',
  bec: 'M9 18h6M10 21h4M12 3a6 6 0 0 0-4 10.5c.7.7 1 1.5 1 2.5h6c0-1 .3-1.8 1-2.5A6 6 0 0 0 12 3z',
  carte: 'M4 4h6a2 2 0 0 1 2 2v14a2 2 0 0 0-2-2H4zM20 4h-6a2 2 0 0 0-2 2v14a2 2 0 0 1 2-2h6z',
  reia: 'M4 12a8 8 0 1 0 2.3-5.7M4 4v5h5',
  tabla: 'M3 4h18v12H3zM8 20l4-4 4 4',
  stanga: 'M15 6l-6 6 6 6',
  dreapta: 'M9 6l6 6-6 6',
  joaca: 'M7 4l13 8-13 8z',
  clip: 'M3 5h13v14H3zM16 10l5-3v10l-5-3',
  exercitii: 'M9 4h6v3H9zM6 6h12v15H6zM9 12h6M9 16h4',
  lectie: 'M4 5h16v14H4zM8 9h8M8 13h6',
  test: 'M12 3l9 4-9 4-9-4zM6 9v6c3 3 9 3 12 0V9',
  bloc: 'M5 5h14v14H5z',
  premiu: 'M12 15a6 6 0 1 0 0-12 6 6 0 0 0 0 12zM8.5 14 7 22l5-3 5 3-1.5-8',
  lacat: 'M5 11h14v10H5zM8 11V7a4 4 0 0 1 8 0v4',
} as const;

export type IconName = keyof typeof PATHS;

export function Icon(props: { name: IconName; size?: number }) {
  return <StrokeIcon path={PATHS[props.name]} size={props.size} />;
}

/** A line drawing on the 24-unit grid, in the text's colour and hidden from screen readers. */
export function StrokeIcon(props: { path: string; size?: number }) {
  const size = () => props.size ?? 20;
  return (
    <svg
      class="icon"
      width={size()}
      height={size()}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="2"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d={props.path} />
    </svg>
  );
}

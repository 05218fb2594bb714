// The colour theme: stored as a setting, shown through the root element's data-theme.
/** The settings key of the theme. */
export const THEME_SETTING = 'tema';
export type Tema = 'intunecata' | 'luminoasa';

/** Anything but the light theme's name means the dark theme, the default. */
export function normaliseTheme(stored: string | null | undefined): Tema {
  return stored === 'luminoasa' ? 'luminoasa' : 'intunecata';
}

export function applyTheme(tema: Tema, root: HTMLElement = document.documentElement): void {
  root.setAttribute('data-theme', tema === 'luminoasa' ? 'light' : 'dark');
}

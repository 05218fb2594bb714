// The main area's current screen.
export type ScreenState =
  | { tip: 'gol' }
  | { tip: 'lectie'; capitol: string; fisier: string }
  | { tip: 'setari' }
  | { tip: 'progres' }
  | { tip: 'concurs' }
  | { tip: 'formule' }
  | { tip: 'arhiva' };

export type OtherScreen = 'setari' | 'progres' | 'concurs' | 'formule' | 'arhiva';

export const OTHER_SCREENS: readonly OtherScreen[] = ['setari', 'progres', 'concurs', 'formule', 'arhiva'];

/** The screen named by the page address's `ecran` parameter, if it names one. */
export function screenFromAddress(search: string): OtherScreen | null {
  const ecran = new URLSearchParams(search).get('ecran');
  return OTHER_SCREENS.includes(ecran as OtherScreen) ? (ecran as OtherScreen) : null;
}

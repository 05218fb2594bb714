// The clip scenes by name, with the actions each understands: a clip whose markers name anything
// else is refused when it loads.

export const SCENE_ACTIONS = {
  tren: [
    'tren',
    'pasager',
    'reper-peron',
    'pleaca',
    'stalpi',
    'evidentiaza-pasager',
    'camera-in-tren',
    'distanta-usa',
    'concluzie',
    'camera-pe-peron',
    'axa',
    'pozitie-x',
    'ceas',
    'sistem',
    'final',
  ],
  miscare: [
    'corp',
    'viteza',
    'intre',
    'muta',
    'ascunde',
    'arata',
    'sterge-tot',
    'scara',
    'urmareste',
    'fix',
    'fundal',
    'tunel',
    'contor',
    'fara-contoare',
    'ceas',
    'ceas-stop',
    'fara-ceas',
    'grafic',
    'traseaza',
    'arie',
    'fara-grafic',
    'cota',
    'fara-cote',
    'eticheta',
    'fara-eticheta',
    'accelerat',
    'axa',
    'fara-axa',
    'pauza',
  ],
} as const satisfies Record<string, readonly string[]>;

export type SceneName = keyof typeof SCENE_ACTIONS;

export function isSceneName(name: string): name is SceneName {
  return Object.hasOwn(SCENE_ACTIONS, name);
}

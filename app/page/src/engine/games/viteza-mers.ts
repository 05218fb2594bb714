// Walking speed measured at home: the pupil's distance and three durations, the speed with its
// error, and whether such a speed is believable for someone walking.
import { readNumber } from '../checking';
import { formatNumber } from '../number-format';
import { measureStats } from './measure-stats';

export const WALK_FORM_ERROR = 'Completează distanța în metri și cele trei durate în secunde, cu numere pozitive.';

export interface Plausibility {
  readonly plauzibil: boolean;
  readonly text: string;
}

/** The verdict on a walking speed in m/s, from the first row of the table that holds. */
export function plausibility(v: number): Plausibility {
  if (!Number.isFinite(v) || v <= 0)
    return { plauzibil: false, text: 'Verifică datele: viteza trebuie să iasă un număr pozitiv.' };
  if (v < 0.5)
    return {
      plauzibil: false,
      text: 'E prea puțin pentru mers normal. Verifică unitățile: distanța în metri, timpul în secunde.',
    };
  if (v <= 2.2) return { plauzibil: true, text: 'Valoare plauzibilă: oamenii merg de obicei cu 1–2 m/s.' };
  if (v <= 4) return { plauzibil: true, text: 'Valoare plauzibilă pentru mers foarte grăbit sau alergare ușoară.' };
  if (v <= 10) return { plauzibil: true, text: 'Asta e deja alergare. Dacă ai mers normal, verifică măsurătorile.' };
  return {
    plauzibil: false,
    text: 'E mai rapid decât un sprinter de top. Verifică unitățile și măsurătorile.',
  };
}

export type WalkResult =
  | { readonly tip: 'eroare'; readonly text: string }
  | { readonly tip: 'rezultat'; readonly text: string; readonly plauzibil: boolean };

/** The answer to "Calculează viteza" for the form's texts: distance in metres, times in seconds. */
export function walkResult(distance: string, times: readonly string[]): WalkResult {
  const d = readNumber(distance);
  const t = times.map(readNumber);
  if (d === undefined || d <= 0 || t.some((x) => x === undefined || x <= 0))
    return { tip: 'eroare', text: WALK_FORM_ERROR };
  const stats = measureStats(t as number[], d);
  const verdict = plausibility(stats.viteza);
  const text =
    `t mediu = (${formatNumber(stats.mediu)} ± ${formatNumber(stats.eroare)}) s; ` +
    `v = (${formatNumber(stats.viteza)} ± ${formatNumber(stats.eroareViteza)}) m/s, ` +
    `adică ${formatNumber(stats.viteza * 3.6, 1)} km/h. ${verdict.text}`;
  return { tip: 'rezultat', text, plauzibil: verdict.plauzibil };
}

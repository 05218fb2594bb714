// Statistics of a repeated time measurement over a known distance: the mean, its error and the speed.

export interface MeasureStats {
  /** Mean of the times, in the times' unit. */
  readonly mediu: number;
  /** Mean absolute deviation of the times from their mean: the measurement's error. */
  readonly eroare: number;
  /** Distance ÷ mean time. */
  readonly viteza: number;
  /** The speed's error, carried with the same relative size as the time's. */
  readonly eroareViteza: number;
}

export function measureStats(times: readonly number[], distance: number): MeasureStats {
  const mediu = times.reduce((sum, t) => sum + t, 0) / times.length;
  const eroare = times.reduce((sum, t) => sum + Math.abs(t - mediu), 0) / times.length;
  const viteza = distance / mediu;
  return { mediu, eroare, viteza, eroareViteza: (eroare / mediu) * viteza };
}

// The games' best scores, kept as integer text in the settings.

/** The settings key of a game's best score. */
export function bestScoreKey(game: 'duel-unitati' | 'unda-verde'): string {
  return `joc:${game}`;
}

/** A stored best score; anything missing or unreadable counts as 0. */
export function readBestScore(stored: string | null | undefined): number {
  if (typeof stored !== 'string' || !/^\s*\d+\s*$/.test(stored)) return 0;
  const value = Number(stored);
  return Number.isSafeInteger(value) ? value : 0;
}

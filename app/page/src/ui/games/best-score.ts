// Reading and writing a game's best score in the settings; a failed write is not the pupil's
// problem and is dropped.
import { setare_citeste, setare_scrie } from '../../access';
import { bestScoreKey, readBestScore } from '../../engine/games/best-score';

type ScoredGame = Parameters<typeof bestScoreKey>[0];

export async function loadBestScore(game: ScoredGame): Promise<number> {
  try {
    return readBestScore(await setare_citeste(bestScoreKey(game)));
  } catch {
    return 0;
  }
}

export function storeBestScore(game: ScoredGame, score: number): void {
  setare_scrie(bestScoreKey(game), String(score)).catch(() => undefined);
}

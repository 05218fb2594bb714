// Storing the pupil's answers: the one way an attempt reaches the host, and the words for a failure.
import { failureText, salveaza_incercare } from '../access';
import type { Incercare, Unstamped } from '../records';
import { attemptSaveTracker } from './progress-snapshot';

export const attemptSaveFailed = (error: string) => `Încercarea nu s-a putut salva: ${error}`;

/**
 * Stores one attempt; the failure to show the pupil, or null once it is stored. The progress kept
 * for this run takes the attempt in with the page's own clock as its stamp: the store's stamp
 * differs by the few milliseconds of the round trip.
 */
export async function saveAttempt(incercare: Unstamped<Incercare>): Promise<string | null> {
  const taken = attemptSaveTracker();
  try {
    await salveaza_incercare(incercare);
  } catch (error) {
    return attemptSaveFailed(failureText(error));
  }
  taken({ ...incercare, moment: incercare.moment ?? new Date().toISOString() });
  return null;
}

// Storing the pupil's answers: the one way an attempt reaches the host, and the words for a failure.
import { failureText, salveaza_incercare } from '../access';
import type { Incercare, Unstamped } from '../records';

export const attemptSaveFailed = (error: string) => `Încercarea nu s-a putut salva: ${error}`;

/** Stores one attempt; the failure to show the pupil, or null once it is stored. */
export async function saveAttempt(incercare: Unstamped<Incercare>): Promise<string | null> {
  try {
    await salveaza_incercare(incercare);
    return null;
  } catch (error) {
    return attemptSaveFailed(failureText(error));
  }
}

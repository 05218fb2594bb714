// Today's review: what is due and what is weak, or that there is nothing to do.
import { Show } from 'solid-js';
import type { Capitol } from '../../access';
import { openReview } from '../../engine/exercise-mode';
import type { ProgressSnapshot } from '../../loaders/progress-snapshot';

/** Notion names by id across the course, joined by ", " (an id no chapter names stays as it is). */
export function notionNames(ids: readonly string[], capitole: readonly Capitol[]): string {
  const names = new Map(capitole.flatMap((c) => c.notiuni.map((n) => [n.id, n.nume] as const)));
  return ids.map((id) => names.get(id) ?? id).join(', ');
}

/** The mandatory review's text: its size, what is due, what is weak, and what waits for it. */
export function reviewText(snapshot: ProgressSnapshot): string {
  const { scadente, slabe } = snapshot.recapitulare;
  let text = `${snapshot.exercitiiRecapitulare.length} exerciții, cam 10 minute. `;
  if (scadente.length > 0) text += `De revăzut: ${notionNames(scadente, snapshot.capitole)}. `;
  if (slabe.length > 0) text += `De întărit: ${notionNames(slabe, snapshot.capitole)}. `;
  return text + 'Lecțiile noi se deschid după ce o termini.';
}

export function ReviewCard(props: { snapshot: ProgressSnapshot }) {
  const review = () => props.snapshot.recapitulare;
  return (
    <Show
      when={review().obligatorie}
      fallback={
        <section class="card-recapitulare" aria-label="Recapitularea de azi">
          <p>{review().facutaAzi ? 'Recapitularea de azi e făcută.' : 'Azi nu ai nimic de recapitulat.'}</p>
        </section>
      }
    >
      <section class="card-recapitulare obligatorie" aria-labelledby="recapitularea-de-azi">
        <h2 id="recapitularea-de-azi">Recapitularea de azi</h2>
        <p>{reviewText(props.snapshot)}</p>
        <button type="button" class="buton primar" onClick={() => openReview(props.snapshot.exercitiiRecapitulare)}>
          Începe recapitularea
        </button>
      </section>
    </Show>
  );
}

// The contest list: one card per contest of the course with its duration and "Începe", then the
// pupil's stored results. Reloads whenever the contest window closes.
import { For, Show, createEffect, createSignal, on } from 'solid-js';
import { failureText } from '../../access';
import { momentTime } from '../../engine/calendar';
import { formatDuration } from '../../engine/contest-scoring';
import { contestMode, openContest } from '../../engine/contest-mode';
import { dayMonthText } from '../../engine/day-month';
import { formatNumber } from '../../engine/number-format';
import { loadContestList, type ContestList, type CourseContest } from '../../loaders/contests';
import { ErrorBox } from '../common/ErrorBox';
import './contests.css';

/** The minutes a contest starts with: the file's own when the field is empty or 0, never below 1. */
export function chosenMinutes(field: string, durataMin: number): number {
  const typed = Number(field.trim().replace(',', '.'));
  if (field.trim() === '' || !Number.isFinite(typed) || typed === 0) return durataMin;
  return Math.max(1, typed);
}

const contestKey = (c: CourseContest) => `${c.capitol}/${c.concurs.id}`;

export function ContestsScreen() {
  const [list, setList] = createSignal<ContestList | null>(null);
  const [error, setError] = createSignal<string | null>(null);
  // What the pupil typed in a duration field survives the reloads while the screen is open.
  const [durations, setDurations] = createSignal<Record<string, string>>({});

  let loads = 0;
  createEffect(
    on(
      () => contestMode().versiune,
      () => {
        const load = ++loads;
        loadContestList().then(
          (loaded) => {
            if (load !== loads) return;
            setError(null);
            setList(loaded);
          },
          (failure: unknown) => {
            if (load !== loads) return;
            setList(null);
            setError(failureText(failure));
          },
        );
      },
    ),
  );

  const titleOf = (id: string) => list()?.concursuri.find((c) => contestKey(c) === id)?.concurs.titlu ?? id;
  const fieldOf = (c: CourseContest) => durations()[contestKey(c)] ?? String(c.concurs.durata_min);

  return (
    <div class="ecran ecran-concurs">
      <h1>Concurs simulat</h1>
      <p class="estompat">
        Trei probleme, ca la olimpiadă, cu cronometru. Rezolvi pe tablă și scrii răspunsurile finale. La predare,
        răspunsurile se verifică automat, iar rezolvarea e punctată după barem. Fără internet, te punctezi singur după
        barem.
      </p>
      <Show when={error()}>{(text) => <ErrorBox text={text()} />}</Show>
      <Show when={list()}>
        {(loaded) => (
          <>
            <div class="carduri-concurs">
              <For each={loaded().concursuri}>
                {(c) => (
                  <article class="card-concurs" aria-labelledby={`concurs-${contestKey(c)}`}>
                    <h2 id={`concurs-${contestKey(c)}`}>{c.concurs.titlu}</h2>
                    <p class="estompat">{c.concurs.probleme.map((p) => p.titlu ?? p.id).join(', ')}</p>
                    <div class="rand-pornire">
                      <label class="durata-concurs">
                        Durata{' '}
                        <input
                          class="camp"
                          type="number"
                          min="15"
                          max="300"
                          step="15"
                          aria-label="Durata în minute"
                          value={fieldOf(c)}
                          onInput={(event) =>
                            setDurations({ ...durations(), [contestKey(c)]: event.currentTarget.value })
                          }
                        />{' '}
                        min
                      </label>
                      <button
                        type="button"
                        class="buton primar"
                        onClick={() =>
                          openContest(c.capitol, c.concurs.id, chosenMinutes(fieldOf(c), c.concurs.durata_min))
                        }
                      >
                        Începe
                      </button>
                    </div>
                  </article>
                )}
              </For>
            </div>
            <h2>Rezultatele tale</h2>
            <Show
              when={loaded().rezultate.length > 0}
              fallback={<p class="estompat">Încă nu ai dat niciun concurs simulat.</p>}
            >
              <div class="tabel-derulant">
                <table class="tabel-rezultate">
                  <thead>
                    <tr>
                      <th scope="col">Concurs</th>
                      <th scope="col">Data</th>
                      <th scope="col">Punctaj</th>
                      <th scope="col">Timp de lucru</th>
                    </tr>
                  </thead>
                  <tbody>
                    <For each={loaded().rezultate}>
                      {(r) => (
                        <tr>
                          <td>{titleOf(r.concurs_id)}</td>
                          <td>{dayMonthText(momentTime(r.moment))}</td>
                          <td>
                            {formatNumber(r.punctaj)} din {formatNumber(r.maxim)}
                          </td>
                          <td>{formatDuration(r.durata_s)}</td>
                        </tr>
                      )}
                    </For>
                  </tbody>
                </table>
              </div>
            </Show>
          </>
        )}
      </Show>
    </div>
  );
}

// Where the wrong answers are: notions by mistake category, darker where there are more.
import { For } from 'solid-js';
import type { Notiune } from '../../access';
import { errorMapMaximum, errorShade } from '../../engine/error-map';
import type { NotionState } from '../../engine/mastery';
import { MISTAKE_CATEGORIES, MISTAKE_CATEGORY_LABELS } from '../../engine/mistakes';
import { stateOf } from './ChapterProgressTable';

export function ErrorMap(props: { notiuni: readonly Notiune[]; stari: ReadonlyMap<string, NotionState> }) {
  const rows = () => props.notiuni.map((n) => ({ notiune: n, greseli: stateOf(props.stari, n.id).greseli }));
  const maximum = () => errorMapMaximum(rows().map((r) => r.greseli));
  return (
    <section class="sectiune-progres" aria-labelledby="unde-gresesti">
      <h2 id="unde-gresesti">Unde greșești</h2>
      <p class="estompat">
        Numărul de răspunsuri greșite, pe noțiuni și pe tipuri de greșeli. Cu cât e mai închisă căsuța, cu atât greșești
        mai des acolo.
      </p>
      <div class="tabel-derulant">
        <table class="tabel-progres harta-greseli">
          <thead>
            <tr>
              <th scope="col">Noțiune</th>
              <For each={MISTAKE_CATEGORIES}>{(c) => <th scope="col">{MISTAKE_CATEGORY_LABELS[c]}</th>}</For>
            </tr>
          </thead>
          <tbody>
            <For each={rows()}>
              {(row) => (
                <tr>
                  <th scope="row">{row.notiune.nume}</th>
                  <For each={MISTAKE_CATEGORIES}>
                    {(category) => {
                      const count = () => row.greseli[category];
                      return (
                        <td
                          class="casuta-greseli"
                          title={`${row.notiune.nume}: ${count()} greșeli la ${MISTAKE_CATEGORY_LABELS[category].toLowerCase()}`}
                          style={{ '--intensitate': `${Number(errorShade(count(), maximum()).toFixed(2))}%` }}
                        >
                          {count() === 0 ? '' : count()}
                        </td>
                      );
                    }}
                  </For>
                </tr>
              )}
            </For>
          </tbody>
        </table>
      </div>
    </section>
  );
}

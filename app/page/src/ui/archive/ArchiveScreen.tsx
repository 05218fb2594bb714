// The archive of olympiad papers: by grade, one row per year, stage, grade and paper, each file
// opened in the pupil's PDF application.
import { For, Show, createResource, createSignal } from 'solid-js';
import { arhiva_deschide, arhiva_lista, failureText } from '../../access';
import { archiveRows, gradeLabel, kindLabel, paperLabel, stageLabel } from '../../engine/archive-groups';
import { ErrorBox } from '../common/ErrorBox';
import { onRovingKey, rovingTabIndex } from '../common/roving-keys';
import './archive.css';

const GRADE_TABS: readonly { eticheta: string; clasa: number | null }[] = [
  { eticheta: 'Toate', clasa: null },
  { eticheta: 'Clasa a 6-a', clasa: 6 },
  { eticheta: 'a 7-a', clasa: 7 },
  { eticheta: 'a 8-a', clasa: 8 },
];

/** The stage the course's own practice papers are filed under. */
const PRACTICE_STAGE = 'antrenament';

export function ArchiveScreen() {
  const [entries] = createResource(arhiva_lista);
  const [grade, setGrade] = createSignal<number | null>(null);
  const [openError, setOpenError] = createSignal<string | null>(null);

  const open = (fisier: string) => {
    arhiva_deschide(fisier).catch((error: unknown) => setOpenError(failureText(error)));
  };
  const failure = () => openError() ?? (entries.error ? failureText(entries.error) : null);
  const hasPracticePapers = () => entries.state === 'ready' && entries().some((e) => e.etapa === PRACTICE_STAGE);

  return (
    <div class="ecran ecran-arhiva">
      <h1>Arhivă de subiecte</h1>
      <p class="estompat">
        Subiectele și baremele oficiale ale Olimpiadei de Fizică, etapele județeană și națională; se deschid în
        aplicația ta de PDF.
      </p>
      <Show when={hasPracticePapers()}>
        <p class="estompat">
          Rândurile cu etapa „{PRACTICE_STAGE}” sunt lucrări scrise pentru acest curs, nu subiecte oficiale.
        </p>
      </Show>
      <div class="file-clasa" role="tablist" aria-label="Clasa">
        <For each={GRADE_TABS}>
          {(tab, i) => (
            <button
              type="button"
              role="tab"
              class="fila"
              aria-selected={grade() === tab.clasa}
              tabindex={rovingTabIndex(
                i(),
                GRADE_TABS.findIndex((other) => other.clasa === grade()),
              )}
              onClick={() => setGrade(tab.clasa)}
              onKeyDown={(event) => onRovingKey(event, i(), GRADE_TABS.length, (n) => setGrade(GRADE_TABS[n].clasa))}
            >
              {tab.eticheta}
            </button>
          )}
        </For>
      </div>
      <Show when={failure()} fallback={<ArchiveTable />}>
        {(text) => <ErrorBox text={text()} />}
      </Show>
    </div>
  );

  function ArchiveTable() {
    return (
      <Show when={entries.state === 'ready'}>
        <div class="tabel-derulant" role="tabpanel">
          <table class="tabel-arhiva">
            <thead>
              <tr>
                <th scope="col">An</th>
                <th scope="col">Etapa</th>
                <th scope="col">Clasa</th>
                <th scope="col">Proba</th>
                <th scope="col">
                  <span class="vizibil-doar-cititor">Fișiere</span>
                </th>
              </tr>
            </thead>
            <tbody>
              <For each={archiveRows(entries()!, grade())}>
                {(row) => (
                  <tr>
                    <td>{row.an}</td>
                    <td>{stageLabel(row.etapa)}</td>
                    <td>{gradeLabel(row.clasa)}</td>
                    <td>{paperLabel(row.proba)}</td>
                    <td class="butoane-arhiva">
                      <For each={row.intrari}>
                        {(entry) => (
                          <button type="button" class="buton" onClick={() => open(entry.fisier)}>
                            {kindLabel(entry.tip)}
                          </button>
                        )}
                      </For>
                    </td>
                  </tr>
                )}
              </For>
            </tbody>
          </table>
        </div>
      </Show>
    );
  }
}

// One chapter's notions: stage, recent success, time, next review and olympiad weight.
import { For } from 'solid-js';
import type { Capitol, Notiune } from '../../access';
import { dayMonthText } from '../../engine/day-month';
import { MASTERY_STAGE_LABELS, newNotionState, type NotionState } from '../../engine/mastery';
import { secondsText } from '../../engine/weekly-statistics';
import { StageIndicator } from './StageIndicator';

const OLYMPIAD_DOTS = [0, 1, 2];

/** A notion with no state yet (none of its attempts was read) is new. */
export function stateOf(stari: ReadonlyMap<string, NotionState>, id: string): NotionState {
  return stari.get(id) ?? newNotionState(id);
}

function OlympiadDots(props: { notiune: Notiune }) {
  const label = () => `${props.notiune.frecventa_olimpiada} din 3`;
  return (
    <span class="puncte-olimpiada" title={label()} role="img" aria-label={label()}>
      <For each={OLYMPIAD_DOTS}>
        {(i) => <span class="punct" classList={{ plin: i < props.notiune.frecventa_olimpiada }} />}
      </For>
    </span>
  );
}

export function ChapterProgressTable(props: { capitol: Capitol; stari: ReadonlyMap<string, NotionState> }) {
  return (
    <section class="sectiune-progres" aria-labelledby={`capitol-${props.capitol.id}`}>
      <h2 id={`capitol-${props.capitol.id}`}>{props.capitol.titlu}</h2>
      <div class="tabel-derulant">
        <table class="tabel-progres">
          <thead>
            <tr>
              <th scope="col">Noțiune</th>
              <th scope="col">Treaptă</th>
              <th scope="col">Reușite (ultimele 10)</th>
              <th scope="col">Timp mediu</th>
              <th scope="col">Următoarea recapitulare</th>
              <th scope="col">La olimpiadă</th>
            </tr>
          </thead>
          <tbody>
            <For each={props.capitol.notiuni}>
              {(notiune) => {
                const state = () => stateOf(props.stari, notiune.id);
                return (
                  <tr>
                    <th scope="row">{notiune.nume}</th>
                    <td class="treapta">
                      <StageIndicator treapta={state().treapta} />
                      <span>{MASTERY_STAGE_LABELS[state().treapta]}</span>
                    </td>
                    <td>{state().total === 0 ? '–' : `${Math.round(state().procent * 100)}%`}</td>
                    <td>{secondsText(state().timpMediu)}</td>
                    <td>{state().scadenta === null ? '–' : dayMonthText(state().scadenta!)}</td>
                    <td>
                      <OlympiadDots notiune={notiune} />
                    </td>
                  </tr>
                );
              }}
            </For>
          </tbody>
        </table>
      </div>
    </section>
  );
}

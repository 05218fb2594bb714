// How long the clean answers took, notion by notion.
import { For, Match, Switch } from 'solid-js';
import type { Notiune } from '../../access';
import type { NotionState } from '../../engine/mastery';
import { stateOf } from './ChapterProgressTable';
import { TimeSparkline } from './TimeSparkline';

export function SolvingTimes(props: { notiuni: readonly Notiune[]; stari: ReadonlyMap<string, NotionState> }) {
  return (
    <section class="sectiune-progres" aria-labelledby="timpul-de-rezolvare">
      <h2 id="timpul-de-rezolvare">Timpul de rezolvare</h2>
      <p class="estompat">
        Câte secunde ți-a luat fiecare răspuns corect dat fără indicii, în ordinea în care le-ai dat. Curba ar trebui să
        coboare.
      </p>
      <ul class="lista-timpi">
        <For each={props.notiuni}>
          {(notiune) => {
            const timpi = () => stateOf(props.stari, notiune.id).timpi;
            return (
              <li>
                <span class="nume-notiune">{notiune.nume}</span>
                <Switch>
                  <Match when={timpi().length >= 2}>
                    <TimeSparkline notiune={notiune.nume} timpi={timpi()} />
                  </Match>
                  <Match when={timpi().length === 1}>
                    <span class="estompat">{Math.round(timpi()[0].ms / 1000)} s (un singur răspuns)</span>
                  </Match>
                  <Match when={timpi().length === 0}>
                    <span class="estompat">încă niciun răspuns corect</span>
                  </Match>
                </Switch>
              </li>
            );
          }}
        </For>
      </ul>
    </section>
  );
}

// The strip of figures above a game: time, score, streak, level, best score.
import { For } from 'solid-js';

export interface ScoreItem {
  nume: string;
  valoare: string;
  /** Highlighted, as the duel's last seconds. */
  urgent?: boolean;
}

export function ScoreBar(props: { items: ScoreItem[] }) {
  return (
    <dl class="joc-scor">
      <For each={props.items}>
        {(item) => (
          <div class="joc-scor-element" classList={{ urgent: item.urgent === true }}>
            <dt>{item.nume}</dt>
            <dd>{item.valoare}</dd>
          </div>
        )}
      </For>
    </dl>
  );
}

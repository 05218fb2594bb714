// The six achievements: fulfilled ones with the day they were won, the others with how far along.
import { For, Show } from 'solid-js';
import { momentTime } from '../../engine/calendar';
import { dayMonthText } from '../../engine/day-month';
import type { SnapshotAchievement } from '../../loaders/progress-snapshot';
import { Icon } from '../common/Icon';

/** The status line: the day it was won while it still holds, else the progress towards it. */
export function achievementStatus(realizare: SnapshotAchievement): string {
  return realizare.indeplinita && realizare.deblocata !== null
    ? `Obținută pe ${dayMonthText(momentTime(realizare.deblocata))}`
    : realizare.progres;
}

export function AchievementList(props: { realizari: readonly SnapshotAchievement[] }) {
  return (
    <section class="sectiune-progres" aria-labelledby="realizari">
      <h2 id="realizari">Realizări</h2>
      <ul class="lista-realizari">
        <For each={props.realizari}>
          {(realizare) => (
            <li class="realizare" classList={{ obtinuta: realizare.indeplinita }}>
              <Show when={realizare.indeplinita} fallback={<Icon name="lacat" size={28} />}>
                <Icon name="premiu" size={28} />
              </Show>
              <div>
                <h3>{realizare.titlu}</h3>
                <p>{realizare.descriere}</p>
                <p class="stare-realizare">
                  <span class="vizibil-doar-cititor">{realizare.indeplinita ? 'Obținută. ' : 'Blocată. '}</span>
                  {achievementStatus(realizare)}
                </p>
              </div>
            </li>
          )}
        </For>
      </ul>
    </section>
  );
}

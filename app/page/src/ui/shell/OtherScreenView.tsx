// Screens whose content arrives later show their heading and say so; progress already shows the
// level test.
import { Show } from 'solid-js';
import { SCREEN_BUTTONS } from './ContentsMenu';
import { Placeholder } from '../common/Placeholder';
import { LevelTestCard } from '../progress/LevelTestCard';
import type { OtherScreen } from './screen-state';

export function OtherScreenView(props: { ecran: OtherScreen }) {
  const title = () => SCREEN_BUTTONS.find((b) => b.ecran === props.ecran)?.tooltip ?? '';
  return (
    <div class="ecran">
      <h1>{title()}</h1>
      <Show when={props.ecran === 'progres'}>
        <LevelTestCard />
      </Show>
      <Placeholder />
    </div>
  );
}

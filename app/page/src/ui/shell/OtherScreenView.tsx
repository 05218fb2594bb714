// The main area's screens other than a lesson; one whose content arrives later shows its heading
// and says so.
import { Match, Switch } from 'solid-js';
import { SCREEN_BUTTONS } from './ContentsMenu';
import { Placeholder } from '../common/Placeholder';
import { ArchiveScreen } from '../archive/ArchiveScreen';
import { ContestsScreen } from '../contests/ContestsScreen';
import { FormulasScreen } from '../formulas/FormulasScreen';
import { ProgressScreen } from '../progress/ProgressScreen';
import { SettingsScreen } from '../settings/SettingsScreen';
import type { OtherScreen } from './screen-state';

export function OtherScreenView(props: { ecran: OtherScreen }) {
  const title = () => SCREEN_BUTTONS.find((b) => b.ecran === props.ecran)?.tooltip ?? '';
  return (
    <Switch
      fallback={
        <div class="ecran">
          <h1>{title()}</h1>
          <Placeholder />
        </div>
      }
    >
      <Match when={props.ecran === 'progres'}>
        <ProgressScreen />
      </Match>
      <Match when={props.ecran === 'setari'}>
        <SettingsScreen />
      </Match>
      <Match when={props.ecran === 'concurs'}>
        <ContestsScreen />
      </Match>
      <Match when={props.ecran === 'arhiva'}>
        <ArchiveScreen />
      </Match>
      <Match when={props.ecran === 'formule'}>
        <FormulasScreen />
      </Match>
    </Switch>
  );
}

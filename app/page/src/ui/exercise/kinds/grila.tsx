// Multiple choice: pick one lettered option, then "Verifică".
import { createSignal } from 'solid-js';
import type { KindWidgetProps } from './widget';
import { CheckButton, OptionList, PromptMark } from './parts';

export function GrilaWidget(props: KindWidgetProps<'grila'>) {
  const [chosen, setChosen] = createSignal<number | null>(null);
  return (
    <div class="widget">
      <OptionList
        items={props.exercitiu.variante}
        lettered
        disabled={props.blocat}
        chosen={chosen()}
        verdict={props.verdict}
        fill={props.fill}
        onChoose={(index) => {
          setChosen(index);
          props.onChange();
        }}
      />
      <CheckButton blocat={props.blocat} onClick={() => props.onAnswer({ varianta: chosen() })} />
      <PromptMark verdict={props.verdict} />
    </div>
  );
}

// Find the mistake: press the line of the worked solution where the first mistake is.
import { createSignal } from 'solid-js';
import type { KindWidgetProps } from './widget';
import { CheckButton, OptionList, PromptMark } from './parts';

export function GasesteGreselaWidget(props: KindWidgetProps<'gaseste-greseala'>) {
  const [chosen, setChosen] = createSignal<number | null>(null);
  return (
    <div class="widget">
      <p>Apasă pe rândul în care apare prima greșeală.</p>
      <OptionList
        items={props.exercitiu.pasi}
        lettered={false}
        disabled={props.blocat}
        chosen={chosen()}
        verdict={props.verdict}
        fill={props.fill}
        onChoose={(index) => {
          setChosen(index);
          props.onChange();
        }}
      />
      <CheckButton blocat={props.blocat} onClick={() => props.onAnswer({ rand: chosen() })} />
      <PromptMark verdict={props.verdict} />
    </div>
  );
}

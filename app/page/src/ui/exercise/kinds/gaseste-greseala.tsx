// Find the mistake: press the line of the worked solution where the first mistake is.
import { PickOne } from './parts';
import type { KindWidgetProps } from './widget';

export function GasesteGreselaWidget(props: KindWidgetProps<'gaseste-greseala'>) {
  return (
    <div class="widget">
      <p>Apasă pe rândul în care apare prima greșeală.</p>
      <PickOne
        label="Rândurile rezolvării"
        items={props.exercitiu.pasi}
        lettered={false}
        blocat={props.blocat}
        verdict={props.verdict}
        fill={props.fill}
        onChange={props.onChange}
        onCheck={(rand) => props.onAnswer({ rand })}
      />
    </div>
  );
}

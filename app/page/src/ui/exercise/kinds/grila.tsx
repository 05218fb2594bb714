// Multiple choice: pick one lettered option, then "Verifică".
import { PickOne } from './parts';
import type { KindWidgetProps } from './widget';

export function GrilaWidget(props: KindWidgetProps<'grila'>) {
  return (
    <div class="widget">
      <PickOne
        label="Variantele de răspuns"
        items={props.exercitiu.variante}
        lettered
        blocat={props.blocat}
        verdict={props.verdict}
        fill={props.fill}
        onChange={props.onChange}
        onCheck={(varianta) => props.onAnswer({ varianta })}
      />
    </div>
  );
}

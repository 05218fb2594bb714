// Step by step: the steps reached so far, the finished ones with the answer that passed them.
import { For, Show, createSignal } from 'solid-js';
import { numericAnswerText } from '../../../engine/kinds/numeric';
import { Icon } from '../../common/Icon';
import { RichText } from '../../common/RichText';
import { typesetPowers } from '../../common/unit-text';
import { NumericAnswerRow } from '../NumericAnswerRow';
import type { KindWidgetProps } from './widget';

export function PasCuPasWidget(props: KindWidgetProps<'pas-cu-pas'>) {
  const [finished, setFinished] = createSignal<string[]>([]);
  const steps = () => props.exercitiu.pasi;
  const submit = (valoare: string, unitate: string) => {
    const before = props.pas;
    props.onAnswer({ valoare, unitate });
    // The card applies the answer at once: a grown step count means this one passed.
    if (props.pas > before) setFinished([...finished(), numericAnswerText(valoare, unitate)]);
  };
  return (
    <ol class="widget pasi">
      <For each={steps().slice(0, Math.min(props.pas + 1, steps().length))}>
        {(s, index) => (
          <li>
            <RichText text={props.fill(s.cerinta)} />
            <Show
              when={index() < props.pas}
              fallback={
                <NumericAnswerRow
                  cuUnitate={s.unitate.trim() !== ''}
                  dezactivat={props.blocat}
                  verdict={props.verdict}
                  onSubmit={submit}
                />
              }
            >
              <p class="pas-gata">
                <span class="verdict-corect">
                  <Icon name="bifa" />
                </span>{' '}
                {typesetPowers(finished()[index()] ?? '')}
              </p>
            </Show>
          </li>
        )}
      </For>
    </ol>
  );
}

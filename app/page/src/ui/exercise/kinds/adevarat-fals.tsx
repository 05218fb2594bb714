// True or false: A or F first; once that is right, the reason among the justifications.
import { For, Show, createSignal } from 'solid-js';
import { Icon } from '../../common/Icon';
import { VerdictMark } from '../VerdictMark';
import type { KindWidgetProps } from './widget';
import { CheckButton, PickOne } from './parts';

export function AdevaratFalsWidget(props: KindWidgetProps<'adevarat-fals'>) {
  const [truth, setTruth] = createSignal<boolean | null>(null);
  const justifying = () => props.pas > 0;
  return (
    <div class="widget">
      <div class="adevarat-fals">
        <For each={[true, false]}>
          {(value) => (
            <button
              type="button"
              class="varianta"
              classList={{ aleasa: truth() === value }}
              aria-pressed={truth() === value}
              disabled={props.blocat || justifying()}
              onClick={() => {
                setTruth(value);
                props.onChange();
              }}
            >
              {value ? 'A, adevărat' : 'F, fals'}
              <Show when={justifying() && truth() === value}>
                <span class="verdict-corect">
                  <Icon name="bifa" />
                </span>
              </Show>
            </button>
          )}
        </For>
      </div>
      <Show
        when={justifying()}
        fallback={
          <>
            <CheckButton
              blocat={props.blocat}
              onClick={() => props.onAnswer({ adevarat: truth(), justificare: null })}
            />
            <VerdictMark verdict={props.verdict} />
          </>
        }
      >
        <p>Bine. Acum alege de ce:</p>
        <PickOne
          items={props.exercitiu.justificari}
          lettered
          blocat={props.blocat}
          verdict={props.verdict}
          fill={props.fill}
          onChange={props.onChange}
          onCheck={(justificare) => props.onAnswer({ adevarat: truth(), justificare })}
        />
      </Show>
    </div>
  );
}

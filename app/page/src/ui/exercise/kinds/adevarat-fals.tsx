// True or false: A or F first; once that is right, the reason among the justifications.
import { Index, Show, createSignal } from 'solid-js';
import { Icon } from '../../common/Icon';
import { VerdictMark } from '../VerdictMark';
import type { KindWidgetProps } from './widget';
import { CheckButton, PickOne } from './parts';
import { onRovingKey, rovingTabIndex } from '../../common/roving-keys';

/** The line that brings in the justifications once the truth value is right. */
export const JUSTIFY_PROMPT = 'Bine. Acum alege de ce:';

const VALUES = [true, false] as const;

export function AdevaratFalsWidget(props: KindWidgetProps<'adevarat-fals'>) {
  const [truth, setTruth] = createSignal<boolean | null>(null);
  const justifying = () => props.pas > 0;
  const chosenIndex = () => (truth() === null ? null : VALUES.indexOf(truth()!));
  const choose = (index: number) => {
    setTruth(VALUES[index]);
    props.onChange();
  };
  return (
    <div class="widget">
      <div class="adevarat-fals" role="radiogroup" aria-label="Adevărat sau fals">
        <Index each={VALUES}>
          {(value, index) => (
            <button
              type="button"
              role="radio"
              class="varianta"
              classList={{ aleasa: truth() === value() }}
              aria-checked={truth() === value()}
              tabindex={rovingTabIndex(index, chosenIndex())}
              disabled={props.blocat || justifying()}
              onClick={() => choose(index)}
              onKeyDown={(event) => onRovingKey(event, index, VALUES.length, choose)}
            >
              {value() ? 'A, adevărat' : 'F, fals'}
              <Show when={justifying() && truth() === value()}>
                <span class="verdict-corect">
                  <Icon name="bifa" />
                </span>
              </Show>
            </button>
          )}
        </Index>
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
        <p>{JUSTIFY_PROMPT}</p>
        <PickOne
          label="Justificările"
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

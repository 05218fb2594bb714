// Pieces the kinds' widgets share: a radio group of options to pick from, "Verifică", the prompt
// line, and the three together for answers that are one pick.
import { Index, Show, createSignal } from 'solid-js';
import { optionLetter } from '../../../engine/kinds/kind';
import { Icon } from '../../common/Icon';
import { RichText } from '../../common/RichText';
import { VerdictMark, diagnosticOf, type ShownVerdict } from '../VerdictMark';
import { onRovingKey, rovingTabIndex } from '../../common/roving-keys';

export function OptionList(props: {
  items: readonly string[];
  /** The group's name for a screen reader. */
  label: string;
  lettered: boolean;
  disabled: boolean;
  chosen: number | null;
  verdict: ShownVerdict;
  fill: (text: string) => string;
  onChoose: (index: number) => void;
}) {
  return (
    <ul class="variante" role="radiogroup" aria-label={props.label}>
      <Index each={props.items}>
        {(item, index) => (
          <li role="none">
            <button
              type="button"
              role="radio"
              class="varianta"
              classList={{
                aleasa: props.chosen === index,
                corecta: props.chosen === index && props.verdict?.stare === 'corect',
                gresita: props.chosen === index && props.verdict?.stare === 'gresit',
              }}
              aria-checked={props.chosen === index}
              tabindex={rovingTabIndex(index, props.chosen)}
              disabled={props.disabled}
              onClick={() => props.onChoose(index)}
              onKeyDown={(event) => onRovingKey(event, index, props.items.length, props.onChoose)}
            >
              <Show when={props.lettered}>
                <span class="litera">{optionLetter(index)})</span>{' '}
              </Show>
              <RichText text={props.fill(item())} inline />
            </button>
            <Show when={props.chosen === index && props.verdict?.stare !== 'invalid'}>
              <VerdictMark verdict={props.verdict} />
              <Show when={diagnosticOf(props.verdict)}>
                {(text) => (
                  <p class="diagnostic">
                    <RichText text={text()} inline />
                  </p>
                )}
              </Show>
            </Show>
          </li>
        )}
      </Index>
    </ul>
  );
}

export function CheckButton(props: { blocat: boolean; onClick: () => void }) {
  return (
    <Show when={!props.blocat}>
      <button type="button" class="buton primar" onClick={() => props.onClick()}>
        <Icon name="bifa" /> Verifică
      </button>
    </Show>
  );
}

/** A prompt such as "Alege un răspuns." under the widget. */
export function PromptMark(props: { verdict: ShownVerdict }) {
  return (
    <Show when={props.verdict?.stare === 'invalid'}>
      <VerdictMark verdict={props.verdict} />
    </Show>
  );
}

/** Options, "Verifică" and the prompt line for an answer that is one pick (or none yet). */
export function PickOne(props: {
  items: readonly string[];
  label: string;
  lettered: boolean;
  blocat: boolean;
  verdict: ShownVerdict;
  fill: (text: string) => string;
  onChange: () => void;
  onCheck: (chosen: number | null) => void;
}) {
  const [chosen, setChosen] = createSignal<number | null>(null);
  return (
    <>
      <OptionList
        items={props.items}
        label={props.label}
        lettered={props.lettered}
        disabled={props.blocat}
        chosen={chosen()}
        verdict={props.verdict}
        fill={props.fill}
        onChoose={(index) => {
          setChosen(index);
          props.onChange();
        }}
      />
      <CheckButton blocat={props.blocat} onClick={() => props.onCheck(chosen())} />
      <PromptMark verdict={props.verdict} />
    </>
  );
}

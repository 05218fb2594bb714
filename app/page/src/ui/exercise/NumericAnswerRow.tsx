// A value field, a unit field and "Verifică"; Enter in either field submits.
import { Show, createSignal, createUniqueId } from 'solid-js';
import { faultyField } from '../../engine/checking';
import { Icon } from '../common/Icon';
import { RichText } from '../common/RichText';
import { VerdictMark, diagnosticOf, type ShownVerdict } from './VerdictMark';

export interface NumericAnswerRowProps {
  simbol?: string;
  cuUnitate?: boolean;
  dezactivat?: boolean;
  verdict: ShownVerdict;
  onSubmit: (value: string, unit: string) => void;
}

export function NumericAnswerRow(props: NumericAnswerRowProps) {
  const [value, setValue] = createSignal('');
  const [unit, setUnit] = createSignal('');
  const withUnit = () => props.cuUnitate ?? true;
  const submit = () => {
    if (!props.dezactivat) props.onSubmit(value(), withUnit() ? unit() : '');
  };
  const onKey = (event: KeyboardEvent) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      submit();
    }
  };
  const id = createUniqueId();
  const faulty = () => (props.verdict ? faultyField(props.verdict) : null);
  // A field at fault says so and points at the verdict and the explanation under it.
  const invalid = (field: 'valoare' | 'unitate') => (faulty() === field ? 'true' : undefined);
  const describedBy = (field: 'valoare' | 'unitate') =>
    faulty() !== field ? undefined : diagnosticOf(props.verdict) ? `verdict-${id} diagnostic-${id}` : `verdict-${id}`;
  const state = () => ({
    'camp-corect': props.verdict?.stare === 'corect',
    'camp-gresit': props.verdict?.stare === 'gresit',
  });
  return (
    <div class="raspuns-numeric">
      <div class="rand-raspuns">
        <Show when={props.simbol}>
          <span class="simbol">{props.simbol} =</span>
        </Show>
        <input
          type="text"
          inputmode="decimal"
          class="camp valoare"
          classList={state()}
          placeholder="număr"
          aria-label={props.simbol ? `Valoarea lui ${props.simbol}` : 'Valoarea'}
          value={value()}
          aria-invalid={invalid('valoare')}
          aria-describedby={describedBy('valoare')}
          disabled={props.dezactivat}
          onInput={(e) => setValue(e.currentTarget.value)}
          onKeyDown={onKey}
        />
        <Show when={withUnit()}>
          <input
            type="text"
            class="camp unitate"
            classList={state()}
            placeholder="unitate"
            aria-label="Unitatea de măsură"
            value={unit()}
            aria-invalid={invalid('unitate')}
            aria-describedby={describedBy('unitate')}
            disabled={props.dezactivat}
            onInput={(e) => setUnit(e.currentTarget.value)}
            onKeyDown={onKey}
          />
        </Show>
        <Show when={!props.dezactivat}>
          <button type="button" class="buton primar" onClick={submit}>
            <Icon name="bifa" /> Verifică
          </button>
        </Show>
        <VerdictMark verdict={props.verdict} id={`verdict-${id}`} />
      </div>
      <Show when={diagnosticOf(props.verdict)}>
        {(text) => (
          <p class="diagnostic" id={`diagnostic-${id}`}>
            <RichText text={text()} inline />
          </p>
        )}
      </Show>
    </div>
  );
}

// "Cu ce viteză mergi?": the pupil types a distance walked at home and three timings of it, and
// reads back the speed with its error and whether it is believable.
import { For, Show, createSignal, createUniqueId } from 'solid-js';
import { walkResult, type WalkResult } from '../../engine/games/viteza-mers';
import './games.css';

const FIELDS = [
  { nume: 'Distanța', unitate: 'm' },
  { nume: 't1', unitate: 's' },
  { nume: 't2', unitate: 's' },
  { nume: 't3', unitate: 's' },
] as const;

export function VitezaMers() {
  const id = createUniqueId();
  const [values, setValues] = createSignal<string[]>(FIELDS.map(() => ''));
  const [result, setResult] = createSignal<WalkResult | null>(null);
  const plausible = () => {
    const r = result();
    return r?.tip === 'rezultat' && r.plauzibil;
  };
  const calculate = (event: Event) => {
    event.preventDefault();
    const [distance, ...times] = values();
    setResult(walkResult(distance, times));
  };
  return (
    <form class="joc joc-viteza-mers" onSubmit={calculate} novalidate>
      <div class="joc-campuri">
        <For each={FIELDS}>
          {(field, i) => (
            <span class="joc-camp">
              <label class="joc-eticheta" for={`${id}-${i()}`}>
                {field.nume}
              </label>
              <input
                id={`${id}-${i()}`}
                class="camp"
                inputmode="decimal"
                autocomplete="off"
                value={values()[i()]}
                onInput={(e) => setValues(values().map((v, j) => (j === i() ? e.currentTarget.value : v)))}
              />
              <span class="joc-unitate">{field.unitate}</span>
            </span>
          )}
        </For>
      </div>
      <div class="butoane">
        <button type="submit" class="buton primar">
          Calculează viteza
        </button>
      </div>
      <div aria-live="polite">
        <Show when={result()}>
          {(r) => (
            <p class="joc-mesaj" classList={{ 'joc-bine': plausible(), 'joc-rau': !plausible() }}>
              {r().text}
            </p>
          )}
        </Show>
      </div>
    </form>
  );
}

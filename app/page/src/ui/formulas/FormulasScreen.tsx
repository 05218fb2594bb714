// The formula reference: every lesson's summary or mathematics notes, searchable, each with a
// way back to its lesson.
import { For, Match, Show, Switch, createMemo, createResource, createSignal } from 'solid-js';
import { failureText } from '../../access';
import { filterSheets, type FormulaSheet, type FormulaTab } from '../../engine/formula-sheets';
import { loadFormulaSheets } from '../../loaders/formula-sheets';
import { ErrorBox } from '../common/ErrorBox';
import { RichText } from '../common/RichText';
import { openLesson } from '../shell/lesson-jump';
import { onRovingKey, rovingTabIndex } from '../common/roving-keys';
import '../archive/archive.css';
import './formulas.css';

const TABS: readonly { tab: FormulaTab; eticheta: string }[] = [
  { tab: 'formule', eticheta: 'Formule și idei' },
  { tab: 'mate', eticheta: 'Matematică pentru fizică' },
];

function FormulaCard(props: { sheet: FormulaSheet; tab: FormulaTab }) {
  const headingId = () => `foaie-${props.sheet.nr}`;
  return (
    <section class="foaie-formule" aria-labelledby={headingId()}>
      <div class="antet-foaie">
        <span class="numar-foaie" aria-hidden="true">
          {props.sheet.nr}
        </span>
        <h2 id={headingId()}>
          <span class="vizibil-doar-cititor">{props.sheet.nr} </span>
          {props.sheet.titlu}
        </h2>
        <button
          type="button"
          class="buton"
          aria-label={`Deschide lecția ${props.sheet.nr} ${props.sheet.titlu}`}
          onClick={() => openLesson(props.sheet.capitol, props.sheet.fisier)}
        >
          Deschide lecția
        </button>
      </div>
      <Switch>
        <Match when={props.tab === 'formule'}>
          <Show when={props.sheet.formule.trim() !== ''}>
            <RichText text={props.sheet.formule} />
          </Show>
        </Match>
        <Match when={props.tab === 'mate'}>
          <For each={props.sheet.mate}>
            {(note) => (
              <>
                <h3>{note.titlu}</h3>
                <RichText text={note.text} />
              </>
            )}
          </For>
        </Match>
      </Switch>
    </section>
  );
}

export function FormulasScreen() {
  const [sheets] = createResource(loadFormulaSheets);
  const [tab, setTab] = createSignal<FormulaTab>('formule');
  const [search, setSearch] = createSignal('');
  const shown = createMemo(() => (sheets.state === 'ready' ? filterSheets(sheets(), tab(), search()) : []));

  return (
    <div class="ecran ecran-formule">
      <h1>Formule & Mate</h1>
      <div class="bara-formule">
        <div class="file-formule" role="tablist" aria-label="Colecția">
          <For each={TABS}>
            {(t, i) => (
              <button
                type="button"
                role="tab"
                class="fila"
                aria-selected={tab() === t.tab}
                tabindex={rovingTabIndex(
                  i(),
                  TABS.findIndex((other) => other.tab === tab()),
                )}
                onClick={() => setTab(t.tab)}
                onKeyDown={(event) => onRovingKey(event, i(), TABS.length, (n) => setTab(TABS[n].tab))}
              >
                {t.eticheta}
              </button>
            )}
          </For>
        </div>
        <label class="cautare-formule">
          <span>Caută</span>
          <input
            class="camp"
            type="search"
            placeholder="Caută, de exemplu „viteză”"
            value={search()}
            onInput={(event) => setSearch(event.currentTarget.value)}
          />
        </label>
      </div>
      <Switch>
        <Match when={sheets.error}>
          <ErrorBox text={failureText(sheets.error)} />
        </Match>
        <Match when={sheets.state === 'ready'}>
          <div role="tabpanel">
            <For each={shown()}>{(sheet) => <FormulaCard sheet={sheet} tab={tab()} />}</For>
            <Show when={sheets()!.length > 0 && shown().length === 0}>
              <p class="estompat" role="status">
                Nu am găsit nimic pentru „{search()}”.
              </p>
            </Show>
          </div>
        </Match>
      </Switch>
    </div>
  );
}

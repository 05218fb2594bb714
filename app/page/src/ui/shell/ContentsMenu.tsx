// The table of contents: grades, chapters and their lessons, and the five screen buttons.
import { For, Show } from 'solid-js';
import type { Capitol } from '../../access';
import { Icon, type IconName } from '../common/Icon';
import type { LessonRef } from './lesson-jump';
import type { OtherScreen } from './screen-state';

export interface ScreenButton {
  ecran: OtherScreen;
  eticheta: string;
  tooltip: string;
  icon: IconName;
}

export const SCREEN_BUTTONS: readonly ScreenButton[] = [
  { ecran: 'formule', eticheta: 'Formule & Mate', tooltip: 'Formule și matematică', icon: 'formule' },
  { ecran: 'arhiva', eticheta: 'Arhivă', tooltip: 'Arhivă de subiecte', icon: 'arhiva' },
  { ecran: 'progres', eticheta: 'Progres', tooltip: 'Progres', icon: 'progres' },
  { ecran: 'concurs', eticheta: 'Concurs', tooltip: 'Concurs simulat', icon: 'concurs' },
  { ecran: 'setari', eticheta: 'Setări', tooltip: 'Setări', icon: 'setari' },
];

export interface ContentsMenuProps {
  capitole: readonly Capitol[];
  restrans: boolean;
  activ: LessonRef | null;
  ecranActiv: OtherScreen | null;
  onLesson: (capitol: string, fisier: string) => void;
  onToggle: () => void;
  onScreen: (ecran: OtherScreen) => void;
}

/** The distinct grades, ascending, each with its chapters and their numbers over the whole list. */
export function groupByGrade(capitole: readonly Capitol[]) {
  const numbered = capitole.map((capitol, index) => ({ capitol, numar: index + 1 }));
  const grades = [...new Set(capitole.map((c) => c.clasa))].sort((a, b) => a - b);
  return grades.map((clasa) => ({ clasa, capitole: numbered.filter((n) => n.capitol.clasa === clasa) }));
}

export function ContentsMenu(props: ContentsMenuProps) {
  const toggleLabel = () => (props.restrans ? 'Deschide cuprinsul' : 'Restrânge cuprinsul');
  return (
    <nav class="cuprins" classList={{ restrans: props.restrans }} aria-label="Cuprins">
      <div class="cuprins-sus">
        <Show when={!props.restrans}>
          <span class="nume-app">Kovra</span>
        </Show>
        <button
          type="button"
          class="buton-icon"
          title={toggleLabel()}
          aria-label={toggleLabel()}
          aria-expanded={!props.restrans}
          onClick={() => props.onToggle()}
        >
          <Icon name="meniu" />
        </button>
      </div>
      <div class="cuprins-lista">
        <For each={groupByGrade(props.capitole)}>
          {(grade) => (
            <section class="clasa">
              <Show when={!props.restrans}>
                {/* Plain text, not headings: the lesson's title is the page's first heading. */}
                <p class="clasa-titlu">Clasa a {grade.clasa}-a</p>
              </Show>
              <For each={grade.capitole}>
                {({ capitol, numar }) => (
                  <div class="capitol">
                    <Show when={!props.restrans}>
                      <p class="capitol-titlu" id={`cuprins-capitol-${numar}`}>
                        <span class="insigna">{numar}</span>
                        <span>{capitol.titlu}</span>
                      </p>
                    </Show>
                    <ul
                      class="lectii"
                      aria-labelledby={props.restrans ? undefined : `cuprins-capitol-${numar}`}
                      aria-label={props.restrans ? `${numar} ${capitol.titlu}` : undefined}
                    >
                      <For each={capitol.lectii}>
                        {(lectie, index) => {
                          const label = () => `${numar}.${index() + 1}`;
                          const active = () =>
                            props.activ?.capitol === capitol.id && props.activ?.fisier === lectie.fisier;
                          return (
                            <li>
                              <button
                                type="button"
                                class="lectie-buton"
                                classList={{ activ: active() }}
                                aria-current={active() ? 'page' : undefined}
                                title={props.restrans ? `${label()} ${lectie.titlu}` : undefined}
                                aria-label={props.restrans ? `${label()} ${lectie.titlu}` : undefined}
                                onClick={() => props.onLesson(capitol.id, lectie.fisier)}
                              >
                                <span class="lectie-nr">{label()}</span>
                                <Show when={!props.restrans}>
                                  <span class="lectie-titlu">{lectie.titlu}</span>
                                </Show>
                              </button>
                            </li>
                          );
                        }}
                      </For>
                    </ul>
                  </div>
                )}
              </For>
            </section>
          )}
        </For>
      </div>
      <div class="cuprins-ecrane">
        <For each={SCREEN_BUTTONS}>
          {(button) => (
            <button
              type="button"
              class="ecran-buton"
              classList={{ activ: props.ecranActiv === button.ecran }}
              aria-current={props.ecranActiv === button.ecran ? 'page' : undefined}
              title={button.tooltip}
              aria-label={props.restrans ? button.eticheta : undefined}
              onClick={() => props.onScreen(button.ecran)}
            >
              <Icon name={button.icon} />
              <Show when={!props.restrans}>
                <span>{button.eticheta}</span>
              </Show>
            </button>
          )}
        </For>
      </div>
    </nav>
  );
}

// One lesson: its header, the level-test invitation, the review gate or its blocks.
import { For, Match, Show, Switch, createEffect, createResource, onCleanup } from 'solid-js';
import { citeste_lectie, failureText } from '../../access';
import { exerciseMode, openReview } from '../../engine/exercise-mode';
import { parseLesson, type Lesson, type LessonBlock } from '../../engine/lesson';
import { loadProgressSnapshot, type ProgressSnapshot } from '../../loaders/progress-snapshot';
import { ErrorBox } from '../common/ErrorBox';
import { LessonBlockView } from './LessonBlockView';
import { LevelTestCard } from '../progress/LevelTestCard';
import { setLessonContext } from '../teacher/teacher-context';

export interface LessonPageProps {
  capitol: string;
  fisier: string;
  numarCapitol: number;
  titluCapitol: string;
  numarLectie: number;
}

const NOT_PROSE: ReadonlySet<string> = new Set(['video', 'exercitii', 'joc', 'figura', 'grafic']);

/** The lesson's prose for the teacher: the title, then every non-media block's text. */
export function lessonProse(lesson: Lesson): string {
  const parts = lesson.blocuri
    .filter((b) => !NOT_PROSE.has(b.tip))
    .map((b) => b.continut.trim())
    .filter((text) => text !== '');
  return [lesson.titlu, ...parts].join('\n\n');
}

/** Figures and charts numbered in order of appearance, from 1; other blocks get nothing. */
export function figureNumbers(blocks: readonly LessonBlock[]): (number | undefined)[] {
  let n = 0;
  return blocks.map((b) => (b.tip === 'figura' || b.tip === 'grafic' ? ++n : undefined));
}

/** New: it has named exercise sets and none of them has a single attempt. */
export function isNewLesson(capitol: string, lesson: Lesson, snapshot: Pick<ProgressSnapshot, 'incercari'>): boolean {
  const setIds = lesson.blocuri
    .filter((b) => b.tip === 'exercitii' && b.atribute.id)
    .map((b) => `${capitol}/${b.atribute.id}`);
  if (setIds.length === 0) return false;
  return !snapshot.incercari.some((a) => setIds.includes(a.set_id));
}

export function LessonPage(props: LessonPageProps) {
  const [lesson] = createResource(
    () => ({ capitol: props.capitol, fisier: props.fisier }),
    async ({ capitol, fisier }) => parseLesson(await citeste_lectie(capitol, fisier)),
  );
  // A failed load counts as no snapshot.
  const [snapshot] = createResource(
    () => exerciseMode().versiune + 1,
    () => loadProgressSnapshot().catch(() => null),
  );

  createEffect(() => {
    const l = lesson.state === 'ready' ? lesson() : undefined;
    if (l) setLessonContext({ titlu: l.titlu, text: lessonProse(l) });
  });
  onCleanup(() => setLessonContext(null));

  const label = () => `${props.numarCapitol}.${props.numarLectie}`;
  const loadedSnapshot = () => (snapshot.state === 'ready' || snapshot.state === 'refreshing' ? snapshot.latest : null);
  const gate = () => {
    const l = lesson.state === 'ready' ? lesson() : undefined;
    const s = loadedSnapshot();
    if (!l || !s || !s.recapitulare.obligatorie) return null;
    return isNewLesson(props.capitol, l, s) ? s : null;
  };

  return (
    <Switch>
      <Match when={lesson.error}>
        <div class="pagina-lectie">
          <ErrorBox text={`${props.capitol}/${props.fisier}\n${failureText(lesson.error)}`} />
        </div>
      </Match>
      <Match when={lesson.state === 'ready' && lesson()}>
        {(l) => (
          <article class="pagina-lectie">
            <header class="antet-lectie" role="group" aria-label={`Lecția ${label()}`}>
              <div class="numar-lectie" aria-hidden="true">
                {label()}
              </div>
              <div>
                <p class="capitol-linie">
                  Capitolul {props.numarCapitol}. {props.titluCapitol}
                </p>
                <h1>{l().titlu}</h1>
              </div>
            </header>
            <Show when={loadedSnapshot()?.incercari.length === 0}>
              <LevelTestCard compact />
            </Show>
            <Show
              when={gate()}
              fallback={
                <div class="coloana-lectie">
                  <For each={l().blocuri}>
                    {(block, index) => (
                      <LessonBlockView
                        bloc={block}
                        capitol={props.capitol}
                        numarFigura={figureNumbers(l().blocuri)[index()]}
                      />
                    )}
                  </For>
                </div>
              }
            >
              {(s) => (
                <section class="poarta-recapitulare" aria-labelledby="poarta-titlu">
                  <h2 id="poarta-titlu">Întâi recapitularea de azi</h2>
                  <p>
                    Lecția aceasta e nouă. Înainte de ea, recapitulează ce ai învățat:{' '}
                    {s().exercitiiRecapitulare.length} exerciții, cam 10 minute. Așa nu uiți ce știi deja.
                  </p>
                  <button type="button" class="buton primar mare" onClick={() => openReview(s().exercitiiRecapitulare)}>
                    Începe recapitularea
                  </button>
                </section>
              )}
            </Show>
          </article>
        )}
      </Match>
    </Switch>
  );
}

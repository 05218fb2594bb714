// The full-window exercise view of a set, the daily review or the level test.
import { Match, Show, Switch, createEffect, createSignal, on, onCleanup } from 'solid-js';
import { failureText, setare_citeste, setare_scrie } from '../../access';
import { closeExercises, exerciseMode } from '../../engine/exercise-mode';
import {
  neededToPass,
  nextIndex,
  openingIndex,
  previousIndex,
  recordResult,
  sessionComplete,
  setProgress,
  type ExerciseResult,
  type ExerciseSession,
} from '../../engine/session';
import { finishLevelTest } from '../../loaders/level-test';
import { loadSession, recordReviewDone } from '../../loaders/session-loaders';
import { ErrorBox } from '../common/ErrorBox';
import { AnnouncementsProvider, createAnnouncer } from './announcements';
import { ExerciseCard } from './ExerciseCard';
import { Icon } from '../common/Icon';
import { DrawingBoard } from '../board/DrawingBoard';
import { SetProgressBar } from './SetProgressBar';

export const BOARD_SETTING = 'tabla_vizibila';

export const TEST_STORED_TEXT = 'Testul e gata: rezultatul e pe ecranul Progres.';
export const REVIEW_DONE_TEXT = 'Recapitularea de azi e gata.';

/** The line under the window's title. */
export function scoreLine(session: ExerciseSession): string {
  const n = session.exercitii.length;
  const complete = sessionComplete(session);
  if (session.test) {
    return `${session.rezultate.size} din ${n} făcute. ${complete ? TEST_STORED_TEXT : 'Fără indicii și fără profesor.'}`;
  }
  if (session.recapitulare) {
    return `${session.rezultate.size} din ${n} făcute. ${complete ? REVIEW_DONE_TEXT : 'Cam 10 minute.'}`;
  }
  const passed = setProgress(session.rezultate, n).trecute;
  return `${passed} din ${n} rezolvate. ${complete ? 'Set încheiat.' : `Lecția e încheiată de la ${neededToPass(n)}.`}`;
}

/** Whether Escape came from a place where the pupil types. */
function inTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement) return true;
  return (
    target instanceof HTMLInputElement && !['button', 'checkbox', 'radio', 'submit', 'range'].includes(target.type)
  );
}

export function ExerciseWindow(props: { zoom: number }) {
  const [session, setSession] = createSignal<ExerciseSession | null>(null);
  const [loadError, setLoadError] = createSignal<string | null>(null);
  const [current, setCurrent] = createSignal(0);
  const [showing, setShowing] = createSignal(0);
  const [resultShowings, setResultShowings] = createSignal<ReadonlySet<number>>(new Set());
  const [boardShown, setBoardShown] = createSignal(true);
  const [testSaved, setTestSaved] = createSignal<'nu' | 'salveaza' | 'gata'>('nu');
  const [testError, setTestError] = createSignal<string | null>(null);
  let page: HTMLDivElement | undefined;
  let dialog: HTMLDivElement | undefined;
  // Keyboard users start inside the window and come back to the control that opened it.
  let openedFrom = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  onCleanup(() => {
    const target = openedFrom;
    // After the page under the window has stopped being inert.
    queueMicrotask(() => {
      if (target?.isConnected) target.focus();
    });
  });
  let reviewRecorded = '';
  let testRecorded = '';
  // The window's own news (a review or a test finished) goes to the same live region as the card's.
  const announcer = createAnnouncer();

  const goTo = (index: number, focusHeading = false) => {
    setCurrent(index);
    setShowing(showing() + 1);
    if (page) page.scrollTop = 0;
    // The pupil moved on: start reading at the new exercise's heading.
    if (focusHeading) queueMicrotask(() => page?.querySelector<HTMLElement>('.card-exercitiu h2')?.focus());
  };

  createEffect(
    on(
      () => exerciseMode().deschis,
      (request) => {
        setSession(null);
        setLoadError(null);
        setTestError(null);
        setTestSaved('nu');
        if (!request) {
          if (openedFrom?.isConnected) openedFrom.focus();
          openedFrom = null;
          return;
        }
        if (!openedFrom && document.activeElement instanceof HTMLElement) openedFrom = document.activeElement;
        queueMicrotask(() => dialog?.focus());
        setare_citeste(BOARD_SETTING)
          .then((value) => setBoardShown(value !== '0'))
          .catch(() => setBoardShown(true));
        loadSession(request).then(
          // A late answer for a window closed or reopened meanwhile is dropped.
          // eslint-disable-next-line solid/reactivity
          (loaded) => {
            if (exerciseMode().deschis !== request) return;
            setSession(loaded);
            setResultShowings(new Set<number>());
            goTo(openingIndex(loaded));
          },
          (error) => setLoadError(failureText(error)),
        );
      },
    ),
  );

  const finishTest = async (finished: ExerciseSession) => {
    setTestSaved('salveaza');
    const failure = await finishLevelTest(finished);
    setTestSaved(failure === null ? 'gata' : 'nu');
    setTestError(failure);
    announcer.announce(failure ?? TEST_STORED_TEXT);
  };

  // Completion effects of a review or a test, once per session.
  createEffect(() => {
    const s = session();
    if (!s || !sessionComplete(s)) return;
    if (s.recapitulare && reviewRecorded !== s.setId) {
      reviewRecorded = s.setId;
      announcer.announce(REVIEW_DONE_TEXT);
      void recordReviewDone();
    }
    if (s.test && testRecorded !== s.setId) {
      testRecorded = s.setId;
      void finishTest(s);
    }
  });

  const onResult = (result: ExerciseResult) => {
    const s = session();
    if (!s) return;
    const id = s.exercitii[current()].id;
    setSession({ ...s, rezultate: recordResult(s.rezultate, id, result, s.test) });
    setResultShowings(new Set([...resultShowings(), showing()]));
  };

  const toggleBoard = () => {
    const next = !boardShown();
    setBoardShown(next);
    setare_scrie(BOARD_SETTING, next ? '1' : '0').catch(() => undefined);
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || !exerciseMode().deschis || inTextField(event.target)) return;
    event.preventDefault();
    closeExercises();
  };
  window.addEventListener('keydown', onKeyDown);
  onCleanup(() => window.removeEventListener('keydown', onKeyDown));

  const boardKey = () => {
    const s = session();
    const exercitiu = s?.exercitii[current()];
    return s && exercitiu ? `${s.setId}/${exercitiu.id}` : null;
  };

  const title = () => {
    const s = session();
    const request = exerciseMode().deschis;
    if (request && request.tip !== 'set') return s?.titlu ?? '';
    return s ? `Exerciții și probleme: ${s.titlu}` : 'Exerciții și probleme';
  };

  return (
    <Show when={exerciseMode().deschis}>
      <div
        class="fereastra-plina fereastra-exercitii"
        role="dialog"
        aria-modal="true"
        aria-labelledby="titlu-exercitii"
        tabindex="-1"
        ref={dialog}
      >
        <AnnouncementsProvider announcer={announcer}>
          <header class="antet-exercitii">
            <div class="antet-rand">
              <div>
                <h1 id="titlu-exercitii">{title()}</h1>
                <Show when={session()}>{(s) => <p class="linie-scor">{scoreLine(s())}</p>}</Show>
              </div>
              <div class="antet-butoane">
                <button
                  type="button"
                  class="buton"
                  aria-pressed={boardShown()}
                  title={boardShown() ? 'Ascunde tabla' : 'Arată tabla'}
                  onClick={toggleBoard}
                >
                  <Icon name="tabla" /> Tabla
                </button>
                <button
                  type="button"
                  class="buton-icon"
                  title="Închide exercițiile (Esc)"
                  aria-label="Închide exercițiile"
                  onClick={() => closeExercises()}
                >
                  <Icon name="inchide" />
                </button>
              </div>
            </div>
            <Show when={session()}>
              {(s) => (
                <SetProgressBar
                  exercitii={s().exercitii}
                  rezultate={s().rezultate}
                  test={s().test}
                  curent={current()}
                  onChoose={(index) => goTo(index, true)}
                />
              )}
            </Show>
          </header>
          <div class="corp-exercitii" classList={{ 'cu-tabla': boardShown() }}>
            <div class="pagina-exercitiu" ref={page} style={{ zoom: String(props.zoom) }}>
              <Switch>
                <Match when={loadError()}>{(text) => <ErrorBox text={text()} />}</Match>
                <Match when={session()?.exercitii.length === 0}>
                  <p>Nu sunt exerciții aici.</p>
                </Match>
                <Match when={session() ? showing() : null} keyed>
                  {(_showing) => {
                    const s = session()!;
                    const index = current();
                    return (
                      <ExerciseCard
                        exercitiu={s.exercitii[index]}
                        nr={index + 1}
                        setId={s.setId}
                        faraAjutor={s.test}
                        onResult={onResult}
                      />
                    );
                  }}
                </Match>
              </Switch>
            </div>
            <Show when={boardShown()}>
              <aside class="coloana-tabla" aria-label="Tabla">
                {/* One board per exercise: switching exercise opens that exercise's board afresh. */}
                <Show when={boardKey()} keyed>
                  {(cheie) => <DrawingBoard cheie={cheie} />}
                </Show>
              </aside>
            </Show>
          </div>
          <Show when={session()}>
            <Footer />
          </Show>
        </AnnouncementsProvider>
      </div>
    </Show>
  );

  function Footer() {
    const s = () => session()!;
    const n = () => s().exercitii.length;
    const isLast = () => current() === n() - 1;
    const showFinal = () => sessionComplete(s()) && (isLast() || s().test);
    const allPassed = () => s().exercitii.every((e) => s().rezultate.get(e.id) === 'trecut');
    const finalLabel = () =>
      s().test ? 'Vezi rezultatul' : s().recapitulare ? 'Gata, recapitularea e făcută' : 'Gata, înapoi la lecție';
    const finish = () => {
      if (s().test && testSaved() !== 'gata') return;
      closeExercises();
    };
    const next = () => {
      const index = nextIndex(s(), current());
      if (index !== null) goTo(index, true);
    };
    const previous = () => {
      const index = previousIndex(s(), current());
      if (index !== null) goTo(index, true);
    };
    return (
      <footer class="subsol-exercitii">
        <button type="button" class="buton" disabled={current() === 0 || s().test} onClick={previous}>
          <Icon name="stanga" /> Exercițiul anterior
        </button>
        <span class="pozitie">
          {current() + 1} / {n()}
        </span>
        <Show when={testError()}>{(text) => <span class="eroare">{text()}</span>}</Show>
        <Show
          when={showFinal()}
          fallback={
            <button
              type="button"
              class="buton"
              classList={{ primar: resultShowings().has(showing()) }}
              data-urmator
              disabled={isLast() && !s().test && allPassed()}
              onClick={next}
            >
              {isLast() && !s().test ? 'Exercițiile nerezolvate' : 'Exercițiul următor'} <Icon name="dreapta" />
            </button>
          }
        >
          <button
            type="button"
            class="buton primar"
            data-urmator
            disabled={s().test && testSaved() === 'salveaza'}
            onClick={finish}
          >
            {finalLabel()}
          </button>
        </Show>
      </footer>
    );
  }
}

// The level test's invitation or its stored result.
import { Match, Show, Switch, createResource, createSignal } from 'solid-js';
import { failureText, type Capitol } from '../../access';
import { exerciseMode } from '../../engine/exercise-mode';
import { loadLevelTestCard, skipLevelTest, startLevelTest } from '../../loaders/level-test';
import { ErrorBox } from '../common/ErrorBox';
import { Icon } from '../common/Icon';
import { openLesson } from '../shell/lesson-jump';

/** Notion ids as their names across all chapters (the id itself when unknown), joined. */
export function notionNames(ids: readonly string[], capitole: readonly Capitol[]): string {
  const names = new Map(capitole.flatMap((c) => c.notiuni.map((n) => [n.id, n.nume] as const)));
  return ids.map((id) => names.get(id) ?? id).join(', ');
}

/** A lesson title up to its first full stop. */
export function shortTitle(titlu: string): string {
  const stop = titlu.indexOf('.');
  return stop < 0 ? titlu : titlu.slice(0, stop);
}

export function LevelTestCard(props: { compact?: boolean }) {
  const [data] = createResource(() => exerciseMode().versiune, loadLevelTestCard);
  const [skippedNow, setSkippedNow] = createSignal(false);
  const [startError, setStartError] = createSignal<string | null>(null);
  const [busy, setBusy] = createSignal(false);

  const start = async () => {
    setBusy(true);
    setStartError(null);
    try {
      await startLevelTest(data()!.capitole);
    } catch (error) {
      setStartError(failureText(error));
    } finally {
      setBusy(false);
    }
  };
  const skip = () => {
    setSkippedNow(true);
    skipLevelTest();
  };
  const loaded = () => (data.state === 'ready' ? data() : undefined);
  const showInvitation = () => {
    const d = loaded();
    return !!d && !d.rezultat && d.capitole.length > 0 && (!props.compact || (!d.sarit && !skippedNow()));
  };
  const result = () => {
    const d = loaded();
    return !props.compact && d?.rezultat ? d.rezultat : null;
  };

  return (
    <Switch>
      <Match when={data.error || startError()}>
        <ErrorBox text={startError() ?? failureText(data.error)} />
      </Match>
      <Match when={showInvitation()}>
        <section class="card-test" classList={{ compact: props.compact }} aria-labelledby="test-nivel-titlu">
          <h2 id="test-nivel-titlu">
            <Icon name="test" /> Test de nivel
          </h2>
          <p>
            Câte o problemă pentru fiecare noțiune, fără indicii. La final afli ce știi deja și de la ce lecție să
            începi.
          </p>
          <div class="butoane">
            <button type="button" class="buton primar" disabled={busy()} onClick={start}>
              Începe testul
            </button>
            <Show when={props.compact}>
              <button type="button" class="buton" onClick={skip}>
                Sari peste
              </button>
            </Show>
          </div>
        </section>
      </Match>
      <Match when={result()}>
        {(r) => (
          <section class="card-test" aria-labelledby="test-nivel-rezultat">
            <h2 id="test-nivel-rezultat">Rezultatul testului de nivel</h2>
            <p>Știi: {r().stiute.length ? notionNames(r().stiute, loaded()!.capitole) : 'încă nimic din capitol'}.</p>
            <p>De lucrat: {r().deLucrat.length ? notionNames(r().deLucrat, loaded()!.capitole) : 'nimic'}.</p>
            <div class="butoane">
              <Show when={r().lectie}>
                {(lectie) => (
                  <button
                    type="button"
                    class="buton primar"
                    onClick={() => openLesson(lectie().capitol, lectie().fisier)}
                  >
                    Începe cu „{shortTitle(lectie().titlu)}”
                  </button>
                )}
              </Show>
              <button type="button" class="buton" disabled={busy()} onClick={start}>
                Refă testul
              </button>
            </div>
          </section>
        )}
      </Match>
    </Switch>
  );
}

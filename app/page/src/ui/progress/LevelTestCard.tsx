// The level test's invitation or its stored result.
import { For, Match, Show, Switch, createEffect, createResource, createSignal } from 'solid-js';
import { failureText, type Capitol } from '../../access';
import { exerciseMode } from '../../engine/exercise-mode';
import { loadLevelTestCard, skipLevelTest, startLevelTest } from '../../loaders/level-test';
import { ErrorBox } from '../common/ErrorBox';
import { LiveRegion, createAnnouncer } from '../exercise/announcements';
import { Icon } from '../common/Icon';
import { openLesson } from '../shell/lesson-jump';

/** One chapter's share of a result: the notions known and those to work on, by name. */
export interface ChapterNotions {
  titlu: string;
  stiute: string[];
  deLucrat: string[];
}

/**
 * The notions of a result grouped by chapter in course order; ids that no chapter names any more
 * come last under "Alte noțiuni", by their id.
 */
export function notionsByChapter(
  result: { stiute: readonly string[]; deLucrat: readonly string[] },
  capitole: readonly Capitol[],
): ChapterNotions[] {
  const known = new Set(capitole.flatMap((c) => c.notiuni.map((n) => n.id)));
  const groups = capitole.map((c, index) => {
    const name = (id: string) => c.notiuni.find((n) => n.id === id)?.nume;
    const pick = (ids: readonly string[]) => ids.map(name).filter((n): n is string => n !== undefined);
    return {
      titlu: `Capitolul ${index + 1}. ${c.titlu}`,
      stiute: pick(result.stiute),
      deLucrat: pick(result.deLucrat),
    };
  });
  const orphans = (ids: readonly string[]) => ids.filter((id) => !known.has(id));
  groups.push({ titlu: 'Alte noțiuni', stiute: orphans(result.stiute), deLucrat: orphans(result.deLucrat) });
  return groups.filter((g) => g.stiute.length + g.deLucrat.length > 0);
}

/** About one minute per exercise, in Romanian ("cam 1 minut", "cam 12 minute", "cam 20 de minute"). */
export function durationText(exercises: number): string {
  const n = Math.max(1, exercises);
  if (n === 1) return 'cam 1 minut';
  const lastTwo = n % 100;
  return lastTwo === 0 || lastTwo >= 20 ? `cam ${n} de minute` : `cam ${n} minute`;
}

/** A lesson title up to its first full stop. */
export function shortTitle(titlu: string): string {
  const stop = titlu.indexOf('.');
  return stop < 0 ? titlu : titlu.slice(0, stop);
}

/** The result's score line. */
export function scoreText(result: { stiute: readonly string[]; deLucrat: readonly string[] }): string {
  return `Scor: ${result.stiute.length} din ${result.stiute.length + result.deLucrat.length} noțiuni știute.`;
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

  // A new result stored while the card is on screen (the test taken again) is heard, not only
  // redrawn: the first result the card loads is simply read with the page.
  const announcer = createAnnouncer();
  let resultBefore: string | undefined;
  createEffect(() => {
    if (!loaded()) return;
    const r = result();
    const now = JSON.stringify(r);
    if (r && resultBefore !== undefined && now !== resultBefore) {
      announcer.announce(`Rezultatul testului de nivel. ${scoreText(r)}`);
    }
    resultBefore = now;
  });

  return (
    <>
      <Show when={!props.compact}>
        <LiveRegion announcer={announcer} />
      </Show>
      <Switch>
        <Match when={data.error || startError()}>
          <ErrorBox text={startError() ?? failureText(data.error)} />
        </Match>
        <Match when={showInvitation()}>
          <section class="card-test" classList={{ compact: props.compact }} aria-labelledby="test-nivel-titlu">
            {/* Above a lesson the invitation's title is no heading, so the lesson's blocks do not
              fall under it in the outline; the section stays a region named by it. */}
            <h2 id="test-nivel-titlu" role={props.compact ? 'none' : undefined}>
              <Icon name="test" /> Test de nivel
            </h2>
            <p>
              Câte o problemă pentru fiecare noțiune, fără indicii. La final afli ce știi deja și de la ce lecție să
              începi.
            </p>
            <p class="durata-test">
              Durează {durationText(loaded()!.capitole.reduce((sum, c) => sum + c.notiuni.length, 0))}: un minut de
              fiecare problemă.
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
              <p class="scor-test">{scoreText(r())}</p>
              <Show when={r().stiute.length + r().deLucrat.length === 0}>
                <p>Știi: încă nimic din capitol.</p>
                <p>De lucrat: nimic.</p>
              </Show>
              <For each={notionsByChapter(r(), loaded()!.capitole)}>
                {(group) => (
                  <section class="test-capitol" aria-label={group.titlu}>
                    <h3>{group.titlu}</h3>
                    <p>Știi: {group.stiute.length ? group.stiute.join(', ') : 'încă nimic din capitol'}.</p>
                    <p>De lucrat: {group.deLucrat.length ? group.deLucrat.join(', ') : 'nimic'}.</p>
                  </section>
                )}
              </For>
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
    </>
  );
}

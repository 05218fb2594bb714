// The progress screen: today's review, the level test, readiness, the weekly report, the
// chapters' notions, the error map, the solving times and the achievements.
import { For, Match, Switch, createEffect, createResource } from 'solid-js';
import { failureText } from '../../access';
import { exerciseMode } from '../../engine/exercise-mode';
import { currentProgressSnapshot, type ProgressSnapshot } from '../../loaders/progress-snapshot';
import { ErrorBox } from '../common/ErrorBox';
import { AchievementList } from './AchievementList';
import { ChapterProgressTable } from './ChapterProgressTable';
import { ErrorMap } from './ErrorMap';
import { LevelTestCard } from './LevelTestCard';
import { ReviewCard } from './ReviewCard';
import { SolvingTimes } from './SolvingTimes';
import { WeeklyReport } from './WeeklyReport';

function Readiness(props: { pregatire: number }) {
  return (
    <section class="card-pregatire" aria-labelledby="pregatire-olimpiada">
      <p class="cifra-pregatire">{Math.round(props.pregatire * 100)}%</p>
      <div>
        <h2 id="pregatire-olimpiada">Pregătire pentru olimpiadă</h2>
        <p class="estompat">
          Media treptelor noțiunilor, în care fiecare noțiune contează cu cât de des apare la olimpiadă (Nouă 0, În
          lucru 35%, Știută 75%, Stăpânită 100%).
        </p>
      </div>
    </section>
  );
}

function ProgressPage(props: { snapshot: ProgressSnapshot }) {
  const notions = () => props.snapshot.capitole.flatMap((c) => c.notiuni);
  return (
    <>
      <ReviewCard snapshot={props.snapshot} />
      <LevelTestCard />
      <Readiness pregatire={props.snapshot.pregatire} />
      <WeeklyReport snapshot={props.snapshot} />
      <For each={props.snapshot.capitole}>
        {(capitol) => <ChapterProgressTable capitol={capitol} stari={props.snapshot.stari} />}
      </For>
      <ErrorMap notiuni={notions()} stari={props.snapshot.stari} />
      <SolvingTimes notiuni={notions()} stari={props.snapshot.stari} />
      <AchievementList realizari={props.snapshot.realizari} />
    </>
  );
}

/** Performance marks of one opening: the screen created, and its content first painted. */
export const PROGRESS_OPENED_MARK = 'progres-deschis';
export const PROGRESS_SHOWN_MARK = 'progres-afisat';

export function ProgressScreen() {
  performance.mark(PROGRESS_OPENED_MARK);
  // Read on opening and after every close of the exercise window (an import closes it too).
  // Taking the snapshot also stores the achievements fulfilled since the last one.
  const [snapshot] = createResource(
    () => exerciseMode().versiune,
    () => currentProgressSnapshot(),
  );
  let marked = false;
  createEffect(() => {
    if (marked || snapshot.state !== 'ready' || typeof requestAnimationFrame !== 'function') return;
    marked = true;
    requestAnimationFrame(() => performance.mark(PROGRESS_SHOWN_MARK));
  });
  return (
    <div class="ecran ecran-progres">
      <h1>Progres</h1>
      <Switch>
        <Match when={snapshot.error}>
          <ErrorBox text={`Progresul nu s-a putut încărca: ${failureText(snapshot.error)}`} />
        </Match>
        <Match when={snapshot.latest}>{(loaded) => <ProgressPage snapshot={loaded()} />}</Match>
        <Match when={snapshot.loading}>
          <p class="estompat se-incarca" role="status">
            Se încarcă progresul…
          </p>
        </Match>
      </Switch>
    </div>
  );
}

// A lesson's exercise set: its progress and the button that opens the exercise window.
import { Match, Switch, createResource } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { failureText } from '../../access';
import { exerciseMode, openSet } from '../../engine/exercise-mode';
import { neededToPass, setProgress } from '../../engine/session';
import { loadSetSession } from '../../loaders/session-loaders';
import { ErrorBox } from '../common/ErrorBox';
import { Icon } from '../common/Icon';
import { SetProgressBar } from '../exercise/SetProgressBar';

export function ExerciseSetBlock(props: { capitol: string; id: string; nivelAntet?: 2 | 3 }) {
  const [session] = createResource(
    () => ({ capitol: props.capitol, id: props.id, versiune: exerciseMode().versiune }),
    ({ capitol, id }) => loadSetSession(capitol, id),
  );
  const loaded = () => (session.state === 'ready' || session.state === 'refreshing' ? session.latest : undefined);
  const progress = () => {
    const s = loaded();
    return s ? setProgress(s.rezultate, s.exercitii.length) : undefined;
  };
  const buttonLabel = () => {
    const s = loaded();
    if (!s || s.rezultate.size === 0) return 'Începe exercițiile';
    return progress()?.incheiat ? 'Exersează din nou' : 'Continuă exercițiile';
  };
  return (
    <Switch>
      <Match when={session.error}>
        <ErrorBox text={`Exercițiile „${props.capitol}/${props.id}”: ${failureText(session.error)}`} />
      </Match>
      <Match when={true}>
        <section class="bloc-set">
          <Dynamic component={`h${props.nivelAntet ?? 3}`} class="bloc-antet">
            <Icon name="exercitii" /> Exerciții și probleme{loaded() ? `: ${loaded()!.titlu}` : ''}
          </Dynamic>
          <Switch>
            <Match when={loaded()}>
              {(s) => (
                <>
                  <p class="linie-scor">
                    {progress()!.trecute} din {s().exercitii.length} rezolvate.{' '}
                    {progress()!.incheiat
                      ? 'Set încheiat.'
                      : `Lecția e încheiată de la ${neededToPass(s().exercitii.length)}.`}
                  </p>
                  <SetProgressBar exercitii={s().exercitii} rezultate={s().rezultate} />
                </>
              )}
            </Match>
          </Switch>
          <button
            type="button"
            class="buton primar mare"
            disabled={!loaded()}
            onClick={() => openSet(props.capitol, props.id)}
          >
            <Icon name="joaca" /> {buttonLabel()}
          </button>
          <p class="nota-set estompat">Exercițiile se deschid pe tot ecranul. Lecția nu se vede cât lucrezi.</p>
        </section>
      </Match>
    </Switch>
  );
}

// "Duel de transformări": one minute of speed conversions against the clock, with points for
// speed and streaks, the wrong answers to look at again and a best score kept in the settings.
import { For, Match, Show, Switch, createSignal, createUniqueId, onCleanup, onMount } from 'solid-js';
import {
  answerDuel,
  drawQuestion,
  initialDuel,
  reviewLines,
  startDuel,
  tickDuel,
} from '../../engine/games/duel-unitati';
import { formatNumber } from '../../engine/number-format';
import { RandomSource, seedFromClock } from '../../engine/random';
import { loadBestScore, storeBestScore } from './best-score';
import { systemClock, type GameClock } from './clock';
import { ScoreBar } from './ScoreBar';
import './games.css';

const TICK_MS = 200;
/** The time shows urgent during the last seconds of play. */
const URGENT_SECONDS = 10;

export const DUEL_INTRO =
  'Ai 60 de secunde. Transformă viteza în unitatea cerută și apasă Enter. Primești puncte în plus ' +
  'dacă răspunzi repede și dacă legi răspunsuri corecte.';

export function DuelUnitati(props: { ceas?: GameClock }) {
  // The clock is chosen once, for the game's whole life.
  // eslint-disable-next-line solid/reactivity
  const clock = props.ceas ?? systemClock;
  const id = createUniqueId();
  const [state, setState] = createSignal(initialDuel(0));
  const [typed, setTyped] = createSignal('');
  let draw = RandomSource(0);
  let field: HTMLInputElement | undefined;
  let result: HTMLDivElement | undefined;
  let stopTimer = () => {};
  onCleanup(() => stopTimer());

  onMount(async () => {
    const stored = await loadBestScore('duel-unitati');
    setState((s) => ({ ...s, record: Math.max(s.record, stored) }));
  });

  const tick = () => {
    const next = tickDuel(state(), clock.now());
    if (next === state()) return;
    setState(next);
    if (next.faza !== 'final') return;
    stopTimer();
    if (next.recordNou) storeBestScore('duel-unitati', next.record);
    result?.focus();
  };

  const start = () => {
    const now = clock.now();
    draw = RandomSource(seedFromClock(now));
    setState(startDuel(state(), now, drawQuestion(draw)));
    setTyped('');
    stopTimer();
    stopTimer = clock.every(TICK_MS, tick);
    field?.focus();
  };

  const submit = (event: Event) => {
    event.preventDefault();
    tick();
    if (state().faza !== 'joc' || typed().trim() === '') return;
    setState(answerDuel(state(), typed(), clock.now(), drawQuestion(draw)));
    setTyped('');
    field?.focus();
  };

  const question = () => state().intrebare;
  return (
    <div class="joc joc-duel">
      <ScoreBar
        items={[
          {
            nume: 'Timp',
            valoare: `${state().secunde} s`,
            urgent: state().faza === 'joc' && state().secunde <= URGENT_SECONDS,
          },
          { nume: 'Scor', valoare: String(state().scor) },
          { nume: 'Serie', valoare: String(state().serie) },
          { nume: 'Record', valoare: String(state().record) },
        ]}
      />
      <Switch>
        <Match when={state().faza === 'inceput'}>
          <p>{DUEL_INTRO}</p>
          <div class="butoane">
            <button type="button" class="buton primar mare" onClick={start}>
              Începe duelul
            </button>
          </div>
        </Match>
        <Match when={state().faza === 'joc'}>
          <form class="joc-intrebare" onSubmit={submit}>
            <span class="joc-enunt" id={`${id}-enunt`}>
              {formatNumber(question()?.valoare ?? 0, 3)} {question()?.sursa} =
            </span>
            <input
              id={id}
              ref={field}
              class="camp valoare"
              inputmode="decimal"
              autocomplete="off"
              aria-label={`Răspunsul în ${question()?.tinta}`}
              aria-describedby={`${id}-enunt`}
              value={typed()}
              onInput={(e) => setTyped(e.currentTarget.value)}
            />
            <span class="joc-unitate">{question()?.tinta}</span>
            <button type="submit" class="buton primar">
              Trimite
            </button>
          </form>
        </Match>
        <Match when={state().faza === 'final'}>
          <div class="joc-rezultat" ref={result} tabindex="-1">
            <p class="joc-final">
              {`${state().scor} puncte.`}
              {` ${state().corecte} răspunsuri corecte din ${state().raspunse}.`}
              {state().recordNou ? ' Record nou.' : ''}
            </p>
            <Show when={state().gresite.length > 0}>
              <p class="joc-subtitlu">De revăzut:</p>
              <ul class="joc-revedere">
                <For each={reviewLines(state())}>{(line) => <li>{line}</li>}</For>
              </ul>
            </Show>
            <div class="butoane">
              <button type="button" class="buton primar" onClick={start}>
                Joacă din nou
              </button>
            </div>
          </div>
        </Match>
      </Switch>
      <p class="joc-mesaj" aria-live="polite">
        <Show when={state().faza === 'joc' && state().feedback}>
          {(feedback) => (
            <span classList={{ 'joc-bine': feedback().corect, 'joc-rau': !feedback().corect }}>{feedback().text}</span>
          )}
        </Show>
      </p>
    </div>
  );
}

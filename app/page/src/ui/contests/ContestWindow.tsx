// The contest attempt in a full window: the problems against the clock with a board each, the
// hand-in with the automatic answer check and the teacher's grading by the marking scheme, then
// the result the pupil can adjust and store. A new opening starts from nothing.
import { For, Match, Show, Switch, createSignal, onCleanup, onMount, untrack } from 'solid-js';
import { failureText } from '../../access';
import type { Contest, ContestProblem } from '../../engine/contest';
import {
  answerKey,
  answeredRequirements,
  boardKey,
  emptyAnswers,
  maximumScore,
  problemScore,
  startCorrection,
  totalScore,
  type ProblemCorrection,
  type TypedAnswer,
} from '../../engine/contest-attempt';
import { closeContest, type ContestRequest } from '../../engine/contest-mode';
import { formatDuration } from '../../engine/contest-scoring';
import { formatNumber } from '../../engine/number-format';
import { gradeProblem, loadContest, loadGradingSkill, saveContestResult } from '../../loaders/contests';
import type { DrawingBoardHandle } from '../board/DrawingBoard';
import { DrawingBoard } from '../board/DrawingBoard';
import { ErrorBox } from '../common/ErrorBox';
import { RichText } from '../common/RichText';
import { ContestResultView } from './ContestResultView';
import { onRovingKey, rovingTabIndex } from '../common/roving-keys';
import '../exercise/exercise.css';
import './contests.css';

type Phase = 'lucru' | 'corectare' | 'rezultat';

const TICK_MS = 500;
const WARNING_MS = 10 * 60_000;

function ClockIcon() {
  return (
    <svg
      viewBox="0 0 24 24"
      width="18"
      height="18"
      aria-hidden="true"
      fill="none"
      stroke="currentColor"
      stroke-width="2"
    >
      <circle cx="12" cy="12" r="9" />
      <path d="M12 7v5l3 2" />
    </svg>
  );
}

export function ContestWindow(props: { cerere: ContestRequest }) {
  const [contest, setContest] = createSignal<Contest | null>(null);
  const [loadError, setLoadError] = createSignal<string | null>(null);
  const [phase, setPhase] = createSignal<Phase>('lucru');
  const [index, setIndex] = createSignal(0);
  const [answers, setAnswers] = createSignal<Record<string, TypedAnswer>>({});
  const [images, setImages] = createSignal<Record<string, string | null>>({});
  const [corrections, setCorrections] = createSignal<Record<string, ProblemCorrection>>({});
  // The shell creates a new window for every opening, so the request never changes under it.
  const cerere = untrack(() => props.cerere);
  const [remaining, setRemaining] = createSignal(cerere.durataMin * 60_000);
  const [askHandIn, setAskHandIn] = createSignal(false);
  const [askQuit, setAskQuit] = createSignal(false);
  const [grading, setGrading] = createSignal(0);
  const [durationS, setDurationS] = createSignal(0);
  const [saving, setSaving] = createSignal(false);
  const [saveError, setSaveError] = createSignal<string | null>(null);
  let started = 0;
  let timer: ReturnType<typeof setInterval> | undefined;
  let board: DrawingBoardHandle | undefined;
  let dialog: HTMLDivElement | undefined;
  let closed = false;
  const openedFrom = document.activeElement instanceof HTMLElement ? document.activeElement : null;

  const stopTimer = () => {
    if (timer !== undefined) clearInterval(timer);
    timer = undefined;
  };
  onCleanup(() => {
    closed = true;
    stopTimer();
    queueMicrotask(() => {
      if (openedFrom?.isConnected) openedFrom.focus();
    });
  });

  /** Recomputes the time left from the clock; at zero the work is handed in, asked or not. */
  function tick(end: number) {
    const left = Math.max(0, end - Date.now());
    setRemaining(left);
    if (left <= 0) void handIn();
  }

  onMount(() => {
    queueMicrotask(() => dialog?.focus());
    loadContest(cerere.capitol, cerere.id).then(
      (loaded) => {
        if (closed) return;
        setContest(loaded);
        setAnswers(emptyAnswers(loaded));
        // The clock decides: a busy page never makes the contest longer.
        started = Date.now();
        const end = started + cerere.durataMin * 60_000;
        tick(end);
        timer = setInterval(() => tick(end), TICK_MS);
      },
      (error: unknown) => !closed && setLoadError(failureText(error)),
    );
  });

  const problem = () => contest()?.probleme[index()];

  /** Keeps the shown board's picture for grading; taken before the board changes problem. */
  const capture = () => {
    const shown = problem();
    if (shown && board) setImages({ ...images(), [shown.id]: board.exportBoardImage() });
  };

  const showProblem = (next: number) => {
    if (next === index()) return;
    if (phase() === 'lucru') capture();
    setIndex(next);
  };

  async function handIn() {
    const loaded = contest();
    if (!loaded || phase() !== 'lucru') return;
    stopTimer();
    capture();
    setDurationS(Math.round((Date.now() - started) / 1000));
    setAskHandIn(false);
    setAskQuit(false);
    setPhase('corectare');
    const typed = answers();
    const starts: Record<string, ProblemCorrection> = {};
    for (const p of loaded.probleme) starts[p.id] = startCorrection(p, typed);
    setCorrections(starts);
    const skill = await loadGradingSkill();
    for (const [i, p] of loaded.probleme.entries()) {
      if (closed) return;
      setGrading(i + 1);
      const graded =
        skill === null
          ? { ...starts[p.id]!, stare: 'manual' as const }
          : await gradeProblem(p, typed, images()[p.id] ?? null, skill, starts[p.id]!);
      setCorrections({ ...corrections(), [p.id]: graded });
    }
    setIndex(0);
    setPhase('rezultat');
  }

  const setAnswer = (key: string, change: Partial<TypedAnswer>) =>
    setAnswers({ ...answers(), [key]: { ...answers()[key]!, ...change } });

  const setAwarded = (problemId: string, line: number, value: number) => {
    const current = corrections()[problemId];
    if (!current) return;
    const acordat = [...current.acordat];
    acordat[line] = value;
    setCorrections({ ...corrections(), [problemId]: { ...current, acordat } });
  };

  const save = () => {
    setSaving(true);
    setSaveError(null);
    saveContestResult(cerere.capitol, contest()!, corrections(), durationS()).then(
      () => closeContest(),
      (failure: unknown) => {
        setSaving(false);
        setSaveError(`Rezultatul nu s-a putut salva: ${failureText(failure)}`);
      },
    );
  };

  const title = () => contest()?.titlu ?? 'Concurs simulat';
  const tabLabel = (p: ContestProblem, i: number) => {
    const correction = phase() === 'rezultat' ? corrections()[p.id] : undefined;
    return correction ? `Problema ${i + 1}: ${formatNumber(problemScore(p, correction))} p` : `Problema ${i + 1}`;
  };
  const total = () => (contest() ? totalScore(contest()!, corrections()) : 0);

  return (
    <div
      class="fereastra-plina fereastra-concurs"
      role="dialog"
      aria-modal="true"
      aria-labelledby="titlu-concurs"
      tabindex="-1"
      ref={dialog}
    >
      <header class="antet-exercitii">
        <div class="antet-rand">
          <div>
            <h1 id="titlu-concurs">{title()}</h1>
            <Show
              when={phase() === 'lucru'}
              fallback={
                <p class="linie-scor">
                  Punctaj: {formatNumber(total())} din {formatNumber(contest() ? maximumScore(contest()!) : 0)}
                </p>
              }
            >
              <p class="linie-scor">Răspunsurile finale le scrii în stânga, rezolvarea pe tablă.</p>
            </Show>
          </div>
          <div class="antet-butoane">
            <Show
              when={phase() === 'lucru'}
              fallback={
                // Named by its whole visible text, so speech input and screen readers agree on it.
                <button type="button" class="buton" disabled={phase() === 'corectare'} onClick={() => closeContest()}>
                  Închide fără să salvezi
                </button>
              }
            >
              <span class="cronometru" classList={{ 'timp-putin': remaining() < WARNING_MS }} role="timer">
                <ClockIcon /> {formatDuration(remaining() / 1000)}
              </span>
              <button type="button" class="buton" aria-label="Renunță la concurs" onClick={() => setAskQuit(true)}>
                Renunță
              </button>
            </Show>
          </div>
        </div>
        <Show when={contest()}>
          {(loaded) => (
            <div class="file-probleme" role="tablist" aria-label="Problemele">
              <For each={loaded().probleme}>
                {(p, i) => (
                  <button
                    type="button"
                    role="tab"
                    class="fila"
                    aria-selected={index() === i()}
                    tabindex={rovingTabIndex(i(), index())}
                    disabled={phase() === 'corectare'}
                    onClick={() => showProblem(i())}
                    onKeyDown={(event) => onRovingKey(event, i(), loaded().probleme.length, showProblem)}
                  >
                    {tabLabel(p, i())}
                  </button>
                )}
              </For>
            </div>
          )}
        </Show>
      </header>
      <Switch>
        <Match when={loadError()}>
          {(text) => (
            <div class="pagina-exercitiu">
              <ErrorBox text={text()} />
            </div>
          )}
        </Match>
        <Match when={phase() === 'lucru' && problem()}>
          {(shown) => (
            <div class="corp-exercitii cu-tabla">
              <div class="pagina-exercitiu" role="tabpanel">
                <ProblemStatement problema={shown()} nr={index() + 1} raspunsuri={answers()} onAnswer={setAnswer} />
              </div>
              <aside class="coloana-tabla" aria-label="Tabla">
                <Show when={boardKey(cerere.id, cerere.pornit, shown().id)} keyed>
                  {(cheie) => <DrawingBoard cheie={cheie} handle={(h) => (board = h)} />}
                </Show>
              </aside>
            </div>
          )}
        </Match>
        <Match when={phase() === 'corectare'}>
          <div class="pagina-exercitiu">
            <div class="progres-corectare" role="status">
              <p>
                Citesc și punctez problema {grading() || 1} din {contest()?.probleme.length ?? 0}…
              </p>
              <p class="estompat">Tabla e transcrisă, apoi punctată rând cu rând, după barem.</p>
            </div>
          </div>
        </Match>
        <Match when={phase() === 'rezultat' && problem()}>
          {(shown) => (
            <div class="pagina-exercitiu" role="tabpanel">
              <Show when={saveError()}>{(text) => <ErrorBox text={text()} />}</Show>
              <ContestResultView
                problema={shown()}
                raspunsuri={answers()}
                corectura={corrections()[shown().id]!}
                onAwarded={(line, value) => setAwarded(shown().id, line, value)}
              />
            </div>
          )}
        </Match>
      </Switch>
      <Show when={contest() && phase() !== 'corectare'}>
        <footer class="subsol-exercitii">
          <Show
            when={phase() === 'lucru'}
            fallback={
              <>
                <span class="pozitie">
                  Total: {formatNumber(total())} din {formatNumber(maximumScore(contest()!))} puncte, în{' '}
                  {formatDuration(durationS())}
                </span>
                <button type="button" class="buton primar" disabled={saving()} onClick={save}>
                  Salvează rezultatul
                </button>
              </>
            }
          >
            <span class="pozitie">
              Problema {index() + 1} din {contest()!.probleme.length}
            </span>
            <button type="button" class="buton primar" onClick={() => setAskHandIn(true)}>
              Predă lucrarea
            </button>
          </Show>
        </footer>
      </Show>
      <Show when={phase() === 'lucru' && (askQuit() || askHandIn())}>
        {/* The quit question wins when both are open. */}
        <Show
          when={askQuit()}
          fallback={
            <Confirmation
              text="Predai lucrarea? După predare nu mai poți modifica nimic."
              da="Da, predau"
              nu="Mai lucrez"
              onYes={() => void handIn()}
              onNo={() => setAskHandIn(false)}
            />
          }
        >
          <Confirmation
            text="Renunți la concurs? Lucrarea nu se salvează."
            da="Da, renunț"
            nu="Continui"
            onYes={() => closeContest()}
            onNo={() => setAskQuit(false)}
          />
        </Show>
      </Show>
    </div>
  );
}

function ProblemStatement(props: {
  problema: ContestProblem;
  nr: number;
  raspunsuri: Record<string, TypedAnswer>;
  onAnswer: (key: string, change: Partial<TypedAnswer>) => void;
}) {
  const answered = (id: string) => answeredRequirements(props.problema).some((c) => c.id === id);
  return (
    <article class="problema-concurs">
      <h2>
        {props.nr}. {props.problema.titlu ?? ''}
      </h2>
      <RichText text={props.problema.enunt} />
      <For each={props.problema.cerinte}>
        {(c) => {
          const key = answerKey(props.problema.id, c.id);
          return (
            <div class="cerinta-concurs">
              <RichText text={c.text} />
              <Show when={answered(c.id)}>
                <div class="rand-raspuns-concurs">
                  <input
                    class="camp valoare"
                    type="text"
                    inputmode="decimal"
                    autocomplete="off"
                    placeholder="număr"
                    aria-label="Răspuns"
                    value={props.raspunsuri[key]?.valoare ?? ''}
                    onInput={(event) => props.onAnswer(key, { valoare: event.currentTarget.value })}
                  />
                  <input
                    class="camp unitate"
                    type="text"
                    autocomplete="off"
                    placeholder="unitate"
                    aria-label="Unitate"
                    value={props.raspunsuri[key]?.unitate ?? ''}
                    onInput={(event) => props.onAnswer(key, { unitate: event.currentTarget.value })}
                  />
                </div>
              </Show>
            </div>
          );
        }}
      </For>
    </article>
  );
}

function Confirmation(props: { text: string; da: string; nu: string; onYes: () => void; onNo: () => void }) {
  let box: HTMLDivElement | undefined;
  onMount(() => box?.querySelector<HTMLButtonElement>('button')?.focus());
  return (
    <div class="fundal-confirmare">
      <div class="confirmare" role="alertdialog" aria-modal="true" aria-label={props.text} ref={box}>
        <p>{props.text}</p>
        <div class="butoane-confirmare">
          <button type="button" class="buton primar" onClick={() => props.onYes()}>
            {props.da}
          </button>
          <button type="button" class="buton" onClick={() => props.onNo()}>
            {props.nu}
          </button>
        </div>
      </div>
    </div>
  );
}

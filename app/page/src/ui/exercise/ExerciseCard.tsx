// One showing of one exercise: parameters, statement, the kind's widget, hints and solution.
import { For, Index, Match, Show, Switch, createEffect, createMemo, createSignal, onCleanup } from 'solid-js';
import { failureText, salveaza_incercare } from '../access';
import {
  checkChoice,
  checkMistakeLine,
  checkNumeric,
  checkTrueFalse,
  checkTrueFalseWithReason,
  typicalMistakes,
  type Verdict,
} from '../engine/checking';
import { LEVELS, LEVEL_LABELS, type Exercise } from '../engine/exercise-set';
import { evaluate, type Params } from '../engine/expressions';
import { chooseParameters } from '../engine/parameters';
import { nextSeed, seedFromClock } from '../engine/random';
import {
  buildAttempt,
  choiceAnswerText,
  givensDone,
  hasGivens,
  judgeAnswer,
  mistakeLineAnswerText,
  newExerciseState,
  numericAnswerText,
  optionLetter,
  showSolution,
  similarProblem,
  stepAnswerText,
  trueFalseAnswerText,
  type ExerciseResult,
  type ExerciseState,
} from '../engine/session';
import { ChartView } from './ChartView';
import { ErrorBox } from './ErrorBox';
import { GivensCheck } from './GivensCheck';
import { Icon } from './Icon';
import { NumericAnswerRow } from './NumericAnswerRow';
import { RichText } from './RichText';
import { VerdictMark, diagnosticOf, type ShownVerdict } from './VerdictMark';
import { answerText, filler, finalValues, statementOf, teacherStatement } from './exercise-texts';
import { setExerciseContext } from './teacher-context';

export interface ExerciseCardProps {
  exercitiu: Exercise;
  nr: number;
  setId: string;
  faraAjutor?: boolean;
  onResult: (result: ExerciseResult) => void;
}

const prompt = (mesaj: string): Verdict => ({ stare: 'invalid', mesaj });

export function LevelBars(props: { nivel: string }) {
  const rank = () => LEVELS.indexOf(props.nivel as (typeof LEVELS)[number]) + 1;
  const label = () => LEVEL_LABELS[props.nivel as (typeof LEVELS)[number]] ?? props.nivel;
  return (
    <span class="nivel" title={`Nivel: ${label()}`}>
      <span class="nivel-bare" aria-hidden="true">
        <For each={[1, 2, 3, 4]}>{(n) => <span class="nivel-bara" classList={{ plina: n <= rank() }} />}</For>
      </span>
      {label()}
    </span>
  );
}

export function ExerciseCard(props: ExerciseCardProps) {
  const ex = props.exercitiu;
  const givens = hasGivens(ex);
  const help = !props.faraAjutor;

  const [seed, setSeed] = createSignal(seedFromClock());
  const [state, setState] = createSignal<ExerciseState>(newExerciseState(givens));
  const [verdict, setVerdict] = createSignal<ShownVerdict>(null);
  const [chosen, setChosen] = createSignal<number | null>(null);
  const [truth, setTruth] = createSignal<boolean | null>(null);
  const [justifying, setJustifying] = createSignal(false);
  const [step, setStep] = createSignal(0);
  const [finishedSteps, setFinishedSteps] = createSignal<string[]>([]);
  const [log, setLog] = createSignal<string[]>([]);
  const [variant, setVariant] = createSignal(0);
  const [solutionOpened, setSolutionOpened] = createSignal(false);
  const [saveError, setSaveError] = createSignal<string | null>(null);
  let startedAt = Date.now();

  const params = createMemo((): { values: Params } | { error: string } => {
    try {
      return { values: chooseParameters(ex, seed()) };
    } catch (error) {
      return { error: failureText(error) };
    }
  });
  const values = (): Params => {
    const p = params();
    return 'values' in p ? p.values : {};
  };
  const fill = (text: string) => filler(ex, values())(text);
  const locked = () => state().faza === 'rezolvare' || state().faza === 'terminat';
  const stepCount = () => (ex.tip === 'pas-cu-pas' ? ex.pasi.length : 0);

  createEffect(() => {
    const p = params();
    if ('error' in p) return setExerciseContext(null);
    setExerciseContext({
      cheie: `${props.setId}/${ex.id}/${variant()}`,
      enunt: teacherStatement(ex, fill, step()),
      rezolvare: fill(ex.rezolvare),
      raspuns: answerText(ex, p.values, fill),
      incercari: log(),
      indicii: ex.indicii.slice(0, state().indicii).map(fill),
      garda: {
        final: finalValues(ex, p.values, step()),
        poateDaRezultatul: state().faza === 'rezolvare' || state().faza === 'terminat',
      },
    });
  });
  onCleanup(() => setExerciseContext(null));

  /** Applies one judged answer; returns true when a right intermediate step only advances. */
  const judge = (judged: Verdict, raspuns: string, intermediate: boolean): boolean => {
    setVerdict(judged);
    const before = state();
    const outcome = judgeAnswer(before, judged, { hintCount: ex.indicii.length, test: !help, intermediate });
    if (!outcome) return false;
    if (!outcome.salveaza) {
      setLog([...log(), `${raspuns} (pas corect)`]);
      return true;
    }
    setLog([...log(), `${raspuns} (${judged.stare === 'corect' ? 'corect' : 'greșit'})`]);
    setState(outcome.stare);
    if (outcome.rezultat) props.onResult(outcome.rezultat);
    const attempt = buildAttempt({
      setId: props.setId,
      exercise: ex,
      parametri: values(),
      raspuns,
      verdict: judged.stare === 'gresit' ? { stare: 'gresit', greseala: judged.greseala } : { stare: judged.stare },
      before,
      elapsedMs: Date.now() - startedAt,
    });
    salveaza_incercare(attempt).then(
      () => setSaveError(null),
      (error) => setSaveError(`Încercarea nu s-a putut salva: ${failureText(error)}`),
    );
    return false;
  };

  const choose = (index: number) => {
    setChosen(index);
    setVerdict(null);
  };
  const checkOption = () => {
    const index = chosen();
    if (index === null) return setVerdict(prompt('Alege un răspuns.'));
    if (ex.tip === 'grila') judge(checkChoice(ex, index), choiceAnswerText(index), false);
    if (ex.tip === 'gaseste-greseala') judge(checkMistakeLine(ex, index), mistakeLineAnswerText(index), false);
  };
  const checkTruth = () => {
    if (ex.tip !== 'adevarat-fals') return;
    const value = truth();
    if (value === null) return setVerdict(prompt('Alege A sau F.'));
    if (judge(checkTrueFalse(ex, value), trueFalseAnswerText(value), true)) {
      setJustifying(true);
      setChosen(null);
    }
  };
  const checkJustification = () => {
    if (ex.tip !== 'adevarat-fals') return;
    const index = chosen();
    if (index === null) return setVerdict(prompt('Alege o justificare.'));
    judge(checkTrueFalseWithReason(ex, truth()!, index), trueFalseAnswerText(truth()!, index), false);
  };
  const checkNumber = (value: string, unit: string) => {
    if (ex.tip !== 'numeric') return;
    const expected = evaluate(ex.raspuns, values());
    judge(checkNumeric(expected, ex.unitate, value, unit, typicalMistakes(ex, values())), numericAnswerText(value, unit), false);
  };
  const checkStep = (value: string, unit: string) => {
    if (ex.tip !== 'pas-cu-pas') return;
    const index = step();
    const current = ex.pasi[index];
    const judged = checkNumeric(evaluate(current.raspuns, values()), current.unitate, value, unit);
    if (judge(judged, stepAnswerText(index, value, unit), index < ex.pasi.length - 1)) {
      setFinishedSteps([...finishedSteps(), numericAnswerText(value, unit)]);
      setStep(index + 1);
      setVerdict(null);
    }
  };

  const anotherProblem = () => {
    setSeed(nextSeed(seed()));
    setState(similarProblem(state(), givens));
    setVerdict(null);
    setChosen(null);
    setTruth(null);
    setJustifying(false);
    setStep(0);
    setFinishedSteps([]);
    setLog([]);
    setSolutionOpened(false);
    setVariant(variant() + 1);
    startedAt = Date.now();
  };

  const showsSolution = () => help && (state().faza === 'rezolvare' || solutionOpened());

  const optionList = (items: readonly string[], lettered: boolean, disabled: () => boolean) => (
    <ul class="variante">
      <Index each={items}>
        {(item, index) => (
          <li>
            <button
              type="button"
              class="varianta"
              classList={{ aleasa: chosen() === index }}
              aria-pressed={chosen() === index}
              disabled={disabled()}
              onClick={() => choose(index)}
            >
              <Show when={lettered}>
                <span class="litera">{optionLetter(index)})</span>{' '}
              </Show>
              <RichText text={fill(item())} inline />
            </button>
            <Show when={chosen() === index && verdict()?.stare !== 'invalid'}>
              <VerdictMark verdict={verdict()} />
              <Show when={diagnosticOf(verdict())}>{(text) => <p class="diagnostic">{text()}</p>}</Show>
            </Show>
          </li>
        )}
      </Index>
    </ul>
  );
  const checkButton = (onClick: () => void, label = 'Verifică') => (
    <Show when={!locked()}>
      <button type="button" class="buton primar" onClick={onClick}>
        <Icon name="bifa" /> {label}
      </button>
    </Show>
  );
  const promptMark = () => (
    <Show when={verdict()?.stare === 'invalid'}>
      <VerdictMark verdict={verdict()} />
    </Show>
  );

  const widget = () => {
    switch (ex.tip) {
      case 'grila':
        return (
          <div class="widget">
            {optionList(ex.variante, true, locked)}
            {checkButton(checkOption)}
            {promptMark()}
          </div>
        );
      case 'gaseste-greseala':
        return (
          <div class="widget">
            <p>Apasă pe rândul în care apare prima greșeală.</p>
            {optionList(ex.pasi, false, locked)}
            {checkButton(checkOption)}
            {promptMark()}
          </div>
        );
      case 'adevarat-fals':
        return (
          <div class="widget">
            <div class="adevarat-fals">
              <For each={[true, false]}>
                {(value) => (
                  <button
                    type="button"
                    class="varianta"
                    classList={{ aleasa: truth() === value }}
                    aria-pressed={truth() === value}
                    disabled={locked() || justifying()}
                    onClick={() => {
                      setTruth(value);
                      setVerdict(null);
                    }}
                  >
                    {value ? 'A, adevărat' : 'F, fals'}
                    <Show when={justifying() && truth() === value}>
                      <span class="verdict-corect">
                        <Icon name="bifa" />
                      </span>
                    </Show>
                  </button>
                )}
              </For>
            </div>
            <Show
              when={justifying()}
              fallback={
                <>
                  {checkButton(checkTruth)}
                  <VerdictMark verdict={verdict()} />
                </>
              }
            >
              <p>Bine. Acum alege de ce:</p>
              {optionList(ex.justificari, true, locked)}
              {checkButton(checkJustification)}
              {promptMark()}
            </Show>
          </div>
        );
      case 'numeric':
        return (
          <div class="widget">
            <Show when={ex.date && ex.date.length > 0}>
              <GivensCheck
                date={(ex.date ?? []).map((g) => ({ simbol: g.simbol, valoare: evaluate(g.valoare, values()), unitate: g.unitate }))}
                cerut={ex.cerut}
                gata={state().faza !== 'date'}
                onDone={() => setState(givensDone(state()))}
              />
            </Show>
            <Show when={state().faza !== 'date'}>
              <NumericAnswerRow
                simbol={ex.cerut?.simbol ?? ''}
                cuUnitate={ex.unitate.trim() !== ''}
                dezactivat={locked()}
                verdict={verdict()}
                onSubmit={checkNumber}
              />
            </Show>
          </div>
        );
      case 'pas-cu-pas':
        return (
          <ol class="widget pasi">
            <For each={ex.pasi.slice(0, Math.min(step() + 1, stepCount()))}>
              {(s, index) => (
                <li>
                  <RichText text={fill(s.cerinta)} />
                  <Show
                    when={index() < step()}
                    fallback={
                      <NumericAnswerRow
                        cuUnitate={s.unitate.trim() !== ''}
                        dezactivat={locked()}
                        verdict={verdict()}
                        onSubmit={checkStep}
                      />
                    }
                  >
                    <p class="pas-gata">
                      <span class="verdict-corect">
                        <Icon name="bifa" />
                      </span>{' '}
                      {finishedSteps()[index()]}
                    </p>
                  </Show>
                </li>
              )}
            </For>
          </ol>
        );
    }
  };

  return (
    <article class="card-exercitiu" aria-labelledby={`ex-${props.nr}`}>
      <header class="card-antet">
        <h2 id={`ex-${props.nr}`}>{props.nr}.</h2>
        <LevelBars nivel={ex.nivel} />
      </header>
      <Switch>
        <Match when={'error' in params() && (params() as { error: string }).error}>
          {(message) => <ErrorBox text={message()} />}
        </Match>
        <Match when={true}>
          <Show when={variant() + 1} keyed>
            {(_variant) => (
              <div class="card-corp">
                <RichText class="enunt text-bogat" text={fill(statementOf(ex))} />
                <Show when={ex.grafic?.serii}>
                  {(serii) => (
                    <ChartView
                      text={fill(serii())}
                      titlu={ex.grafic?.titlu ? fill(ex.grafic.titlu) : undefined}
                      axaX={ex.grafic?.x}
                      axaY={ex.grafic?.y}
                      cheie={`${props.setId}/${ex.id}`}
                    />
                  )}
                </Show>
                {widget()}
              </div>
            )}
          </Show>
          <Show when={saveError()}>{(text) => <p class="eroare">{text()}</p>}</Show>
          <Show when={help}>
            <For each={ex.indicii.slice(0, state().indicii)}>
              {(hint, index) => (
                <div class="indiciu">
                  <Icon name="bec" /> <strong>Indiciul {index() + 1}.</strong> <RichText text={fill(hint)} inline />
                </div>
              )}
            </For>
          </Show>
          <Show when={showsSolution()}>
            <section class="rezolvare" aria-labelledby={`rez-${props.nr}`}>
              <h3 id={`rez-${props.nr}`}>Rezolvare</h3>
              <RichText text={fill(ex.rezolvare)} />
            </section>
          </Show>
          <Show when={help}>
            <div class="actiuni">
              <Switch>
                <Match when={state().faza === 'rezolvare'}>
                  <button type="button" class="buton" onClick={anotherProblem}>
                    <Icon name="reia" /> Rezolvă o problemă asemănătoare
                  </button>
                </Match>
                <Match when={state().faza === 'terminat'}>
                  <Show when={!solutionOpened() && !state().aVazutRezolvarea}>
                    <button type="button" class="buton" onClick={() => setSolutionOpened(true)}>
                      <Icon name="carte" /> Vezi rezolvarea
                    </button>
                  </Show>
                </Match>
                <Match when={state().greseli > 0}>
                  <button type="button" class="buton evidentiat" onClick={() => setState(showSolution(state()))}>
                    <Icon name="carte" /> Vezi rezolvarea
                  </button>
                </Match>
              </Switch>
            </div>
          </Show>
        </Match>
      </Switch>
    </article>
  );
}

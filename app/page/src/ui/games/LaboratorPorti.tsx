// "Laboratorul cu porți optice": launch a cart between two photogates several times, see the times
// scatter, and work out the speed from their mean; the cart's true speed stays hidden until then.
import { For, Show, createSignal, createUniqueId, onCleanup } from 'solid-js';
import {
  DISTANCE_MAX_CM,
  DISTANCE_MIN_CM,
  DISTANCE_STEP_CM,
  LAUNCH_FORCES,
  MIN_MEASUREMENTS,
  addMeasurement,
  canLaunch,
  cartAt,
  checkLabSpeed,
  clearMeasurements,
  hiddenFactor,
  initialLab,
  labInstruction,
  measuredTime,
  setDistance,
  setForce,
  timeText,
  trueSpeed,
  type LabState,
  type LabVerdict,
} from '../../engine/games/laborator-porti';
import { RandomSource, seedFromClock } from '../../engine/random';
import { useCrispCanvas } from './canvas';
import { systemClock, type GameClock } from './clock';
import { PHOTOGATE_HEIGHT, PHOTOGATE_WIDTH, paintPhotogates } from './photogate-picture';
import './games.css';

export function LaboratorPorti(props: { ceas?: GameClock }) {
  // The clock is chosen once, for the game's whole life.
  // eslint-disable-next-line solid/reactivity
  const clock = props.ceas ?? systemClock;
  const id = createUniqueId();
  const draw = RandomSource(seedFromClock(clock.now()));
  const factor = hiddenFactor(draw);
  const [lab, setLab] = createSignal<LabState>(initialLab());
  const [running, setRunning] = createSignal(false);
  const [answer, setAnswer] = createSignal('');
  const [verdict, setVerdict] = createSignal<LabVerdict | null>(null);
  let cart = { x: 0, afisaj: 0 };
  let canvas: HTMLCanvasElement | undefined;
  let stopRun = () => {};
  onCleanup(() => stopRun());

  const repaint = useCrispCanvas(
    () => canvas,
    PHOTOGATE_WIDTH,
    PHOTOGATE_HEIGHT,
    (ctx, palette) =>
      paintPhotogates(ctx, palette, { distantaCm: lab().distantaCm, pozitie: cart.x, afisaj: cart.afisaj }),
  );

  /** Every change of the table makes the last check stale. */
  const update = (next: LabState) => {
    if (next === lab()) return;
    setLab(next);
    setVerdict(null);
    cart = { x: 0, afisaj: 0 };
    repaint();
  };

  const launch = () => {
    if (running() || !canLaunch(lab())) return;
    const state = lab();
    const time = measuredTime(state.distantaCm / 100, trueSpeed(state.forta, factor), draw);
    const began = clock.now();
    setRunning(true);
    stopRun();
    // Each frame reads the signals afresh; nothing here needs tracking.
    // eslint-disable-next-line solid/reactivity
    stopRun = clock.frames(() => {
      const now = cartAt((clock.now() - began) / 1000, state.distantaCm, time);
      cart = { x: now.x, afisaj: now.afisaj };
      repaint();
      if (!now.gata) return true;
      setRunning(false);
      setLab(addMeasurement(lab(), time));
      setVerdict(null);
      return false;
    });
  };

  const check = (event: Event) => {
    event.preventDefault();
    setVerdict(checkLabSpeed(answer(), lab(), factor));
  };

  const count = () => lab().masuratori.length;
  return (
    <div class="joc joc-laborator">
      <canvas
        ref={canvas}
        class="joc-desen joc-desen-sina"
        role="img"
        aria-label="Șina cu căruciorul și cele două porți"
        width={PHOTOGATE_WIDTH}
        height={PHOTOGATE_HEIGHT}
      />
      <div class="joc-comenzi">
        <label class="joc-viteza" for={`${id}-d`}>
          Distanța dintre porți: <strong>{lab().distantaCm} cm</strong>
        </label>
        <input
          id={`${id}-d`}
          class="joc-glisor"
          type="range"
          min={DISTANCE_MIN_CM}
          max={DISTANCE_MAX_CM}
          step={DISTANCE_STEP_CM}
          value={lab().distantaCm}
          aria-valuetext={`${lab().distantaCm} cm`}
          disabled={running()}
          onInput={(e) => update(setDistance(lab(), Number(e.currentTarget.value)))}
        />
        <div class="joc-forte" role="radiogroup" aria-label="Forța de lansare">
          <span>Lansare:</span>
          <For each={LAUNCH_FORCES}>
            {(force) => (
              <label class="joc-optiune">
                <input
                  type="radio"
                  name={`${id}-forta`}
                  value={force.id}
                  checked={lab().forta === force.id}
                  disabled={running()}
                  onChange={() => update(setForce(lab(), force.id))}
                />
                {force.nume}
              </label>
            )}
          </For>
        </div>
        <div class="butoane">
          <button type="button" class="buton primar" disabled={running() || !canLaunch(lab())} onClick={launch}>
            Lansează căruciorul
          </button>
          <button
            type="button"
            class="buton"
            disabled={running() || count() === 0}
            onClick={() => update(clearMeasurements(lab()))}
          >
            Șterge măsurătorile
          </button>
        </div>
      </div>
      <Show when={count() > 0}>
        <table class="joc-tabel">
          <thead>
            <tr>
              <th scope="col">Nr.</th>
              <th scope="col">t (s)</th>
            </tr>
          </thead>
          <tbody>
            <For each={lab().masuratori}>
              {(time, i) => (
                <tr>
                  <td>{i() + 1}</td>
                  <td>{timeText(time)}</td>
                </tr>
              )}
            </For>
          </tbody>
        </table>
      </Show>
      <p class="joc-indiciu">{labInstruction(lab())}</p>
      <Show when={count() >= MIN_MEASUREMENTS}>
        <form class="joc-intrebare" onSubmit={check}>
          <span class="joc-enunt">v =</span>
          <input
            class="camp valoare"
            inputmode="decimal"
            autocomplete="off"
            aria-label="Viteza în m/s"
            value={answer()}
            onInput={(e) => setAnswer(e.currentTarget.value)}
          />
          <span class="joc-unitate">m/s</span>
          <button type="submit" class="buton primar">
            Verifică
          </button>
        </form>
      </Show>
      <div aria-live="polite">
        <Show when={verdict()}>
          {(v) => (
            <p class="joc-mesaj" classList={{ 'joc-bine': v().corect, 'joc-rau': !v().corect }}>
              {v().text}
            </p>
          )}
        </Show>
      </div>
    </div>
  );
}

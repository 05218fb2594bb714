// "Unda verde": choose one constant speed that meets every light on green, then watch the drive
// on the road and on the space-time diagram; levels add lights and shorten the greens.
import { Show, createSignal, createUniqueId, onCleanup, onMount } from 'solid-js';
import {
  DRIVE_SPEEDUP,
  SPEED_MAX,
  SPEED_MIN,
  SPEED_STEP,
  arrivalTime,
  drive,
  driveEnd,
  driveMessage,
  generateLevel,
  levelSeed,
  type DriveOutcome,
} from '../../engine/games/unda-verde';
import { loadBestScore, storeBestScore } from './best-score';
import { useCrispCanvas } from './canvas';
import { systemClock, type GameClock } from './clock';
import { GREEN_WAVE_HEIGHT, GREEN_WAVE_WIDTH, paintGreenWave, speedTexts } from './green-wave-picture';
import { ScoreBar } from './ScoreBar';
import './games.css';

const START_SPEED = 30;

export const GREEN_WAVE_HINT =
  'Calculează cu t = d / v când ajungi la fiecare semafor și alege o viteză care te duce pe toate ' +
  'benzile verzi. Dreapta mașinii apare abia după ce pornești.';

type Phase = 'alege' | 'drum' | 'rezultat';

export function UndaVerde(props: { ceas?: GameClock }) {
  // The clock is chosen once, for the game's whole life.
  // eslint-disable-next-line solid/reactivity
  const clock = props.ceas ?? systemClock;
  const id = createUniqueId();
  const [level, setLevel] = createSignal(generateLevel(1, levelSeed(clock.now())));
  const [speed, setSpeed] = createSignal(START_SPEED);
  const [phase, setPhase] = createSignal<Phase>('alege');
  const [outcome, setOutcome] = createSignal<DriveOutcome | null>(null);
  const [total, setTotal] = createSignal(0);
  const [record, setRecord] = createSignal(0);
  /** Seconds of the drive shown in the picture. */
  let driveTime = 0;
  let canvas: HTMLCanvasElement | undefined;
  let message: HTMLDivElement | undefined;
  let stopDrive = () => {};
  onCleanup(() => stopDrive());

  onMount(async () => {
    const stored = await loadBestScore('unda-verde');
    setRecord((r) => Math.max(r, stored));
  });

  const repaint = useCrispCanvas(
    () => canvas,
    GREEN_WAVE_WIDTH,
    GREEN_WAVE_HEIGHT,
    (ctx, palette) => {
      const started = phase() !== 'alege';
      const position = started ? Math.min((speed() / 3.6) * driveTime, endOf()) : 0;
      paintGreenWave(ctx, palette, { level: level(), timp: driveTime, pozitie: position, pornit: started });
    },
  );
  const endOf = () => {
    const o = outcome();
    return o ? driveEnd(level(), o) : level().lungime;
  };

  const finish = (result: DriveOutcome) => {
    const sum = total() + result.scor;
    setTotal(sum);
    if (sum > record()) {
      setRecord(sum);
      storeBestScore('unda-verde', sum);
    }
    setPhase('rezultat');
    repaint();
    message?.focus();
  };

  const start = () => {
    const result = drive(level(), speed());
    const endTime = arrivalTime(driveEnd(level(), result), speed());
    const began = clock.now();
    setOutcome(result);
    setPhase('drum');
    driveTime = 0;
    stopDrive();
    // Each frame reads the signals afresh; nothing here needs tracking.
    // eslint-disable-next-line solid/reactivity
    stopDrive = clock.frames(() => {
      driveTime = Math.min(endTime, ((clock.now() - began) / 1000) * DRIVE_SPEEDUP);
      repaint();
      if (driveTime < endTime) return true;
      finish(result);
      return false;
    });
  };

  const choose = (nivel: number, samanta: number) => {
    stopDrive();
    setLevel(generateLevel(nivel, samanta));
    setOutcome(null);
    setPhase('alege');
    driveTime = 0;
    repaint();
  };
  const nextLevel = () => choose(level().nivel + 1, levelSeed(clock.now()));
  const again = () => choose(level().nivel, level().samanta);
  const restart = () => {
    setTotal(0);
    choose(1, levelSeed(clock.now()));
  };

  const texts = () => speedTexts(speed());
  return (
    <div class="joc joc-unda-verde" data-nivel={level().nivel} data-samanta={level().samanta}>
      <ScoreBar
        items={[
          { nume: 'Nivelul', valoare: String(level().nivel) },
          { nume: 'Scor', valoare: String(total()) },
          { nume: 'Record', valoare: String(record()) },
        ]}
      />
      <canvas
        ref={canvas}
        class="joc-desen joc-desen-unda"
        role="img"
        aria-label="Drumul cu semafoare și diagrama spațiu-timp"
        width={GREEN_WAVE_WIDTH}
        height={GREEN_WAVE_HEIGHT}
      />
      <Show
        when={phase() === 'rezultat' && outcome()}
        fallback={
          <div class="joc-comenzi">
            <label class="joc-viteza" for={id}>
              Viteza constantă: <strong>{texts().kmh}</strong> <span class="estompat">{texts().ms}</span>
            </label>
            <input
              id={id}
              class="joc-glisor"
              type="range"
              min={SPEED_MIN}
              max={SPEED_MAX}
              step={SPEED_STEP}
              value={speed()}
              aria-valuetext={texts().kmh}
              disabled={phase() === 'drum'}
              onInput={(e) => {
                setSpeed(Number(e.currentTarget.value));
              }}
            />
            <div class="butoane">
              <button type="button" class="buton primar" disabled={phase() === 'drum'} onClick={start}>
                Pornește mașina
              </button>
            </div>
            <p class="joc-indiciu estompat">{GREEN_WAVE_HINT}</p>
          </div>
        }
      >
        {(result) => {
          const text = () => driveMessage(level(), result());
          return (
            <div class="joc-rezultat" ref={message} tabindex="-1">
              <p class="joc-mesaj" classList={{ 'joc-bine': result().trecut, 'joc-rau': !result().trecut }}>
                {text().text}
              </p>
              <Show when={text().viteze}>{(viteze) => <p class="joc-mesaj">{viteze()}</p>}</Show>
              <div class="butoane">
                <Show
                  when={result().trecut}
                  fallback={
                    <button type="button" class="buton primar" onClick={again}>
                      Încearcă din nou
                    </button>
                  }
                >
                  <button type="button" class="buton primar" onClick={nextLevel}>
                    Nivelul următor
                  </button>
                </Show>
                <button type="button" class="buton" onClick={restart}>
                  De la nivelul 1
                </button>
              </div>
            </div>
          );
        }}
      </Show>
    </div>
  );
}

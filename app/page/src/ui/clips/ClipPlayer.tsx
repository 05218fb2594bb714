// The player of a lesson's narrated clip: loads the scenario with its voice, runs the scene on the
// scene clock, fires the markers as their words are spoken, pauses at the questions, and shows
// subtitles and the controls.
import { For, Show, createMemo, createSignal, onCleanup, onMount } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { citeste_audio, citeste_clip, setare_citeste } from '../../access';
import { SceneClock } from '../../engine/clips/clock';
import { parseScenario, type ClipQuestion, type Scenario } from '../../engine/clips/scenario';
import type { SceneName } from '../../engine/clips/scene-actions';
import {
  checkClip,
  clockText,
  currentSentence,
  currentWord,
  sentences,
  wordTime,
  type VoiceTimings,
} from '../../engine/clips/voice-timings';
import { Icon } from '../common/Icon';
import { SCENES, type Scene } from './scene';
import { createVoice, type VoiceClock } from './voice';
import './clips.css';

export type PlayerPhase = 'incarcare' | 'start' | 'ruleaza' | 'pauza' | 'intrebare' | 'final';

/** A frame longer than this (a hidden tab, a debugger stop) counts as this long. */
const MAX_FRAME = 0.1;
/** Questions open this much before the word after them, so the voice stops between words. */
const QUESTION_LEAD = 0.05;

interface Loaded {
  scenario: Scenario;
  timings: VoiceTimings;
  voice: VoiceClock;
  sentences: [number, number][];
}

interface OpenQuestion {
  q: ClipQuestion;
  /** The options clicked so far, with their verdicts. */
  verdicts: Record<number, 'corect' | 'gresit'>;
  solved: boolean;
}

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

async function loadClip(capitol: string, id: string): Promise<Loaded> {
  const [script, timings, audio] = await Promise.allSettled([
    citeste_clip(capitol, `${id}.md`),
    citeste_clip(capitol, `${id}.timpi.json`),
    citeste_audio(capitol, `${id}.mp3`),
  ]);
  if (script.status === 'rejected') throw script.reason;
  const scenario = parseScenario(script.value);
  const checked = checkClip(
    scenario,
    timings.status === 'fulfilled' ? timings.value : undefined,
    audio.status === 'fulfilled',
    capitol,
    id,
  );
  return {
    scenario,
    timings: checked,
    voice: createVoice((audio as PromiseFulfilledResult<string>).value, `${capitol}/${id}`),
    sentences: sentences(scenario.cuvinte),
  };
}

export function ClipPlayer(props: { capitol: string; id: string; titlu?: string }) {
  const [phase, setPhase] = createSignal<PlayerPhase>('incarcare');
  const [loaded, setLoaded] = createSignal<Loaded>();
  const [error, setError] = createSignal<string>();
  const [position, setPosition] = createSignal(0);
  const [question, setQuestion] = createSignal<OpenQuestion>();
  const [subtitles, setSubtitles] = createSignal(true);
  const [fullScreen, setFullScreen] = createSignal(false);
  const [firedCount, setFiredCount] = createSignal(0);
  const clock = new SceneClock();
  const fired = new Set<number>();
  const asked = new Set<number>();
  let scene: Scene | undefined;
  let section: HTMLElement | undefined;
  let frame = 0;
  let previousFrame: number | undefined;
  let disposed = false;
  /** The audio ended while a last question was open: continuing finishes the clip. */
  let endPending = false;

  const title = () => props.titlu || loaded()?.scenario.titlu || props.id;
  const durata = () => loaded()?.timings.durata ?? 0;

  const fireMarkers = (upTo: number) => {
    const clip = loaded()!;
    clip.scenario.indicatoare.forEach((marker, i) => {
      if (fired.has(i) || wordTime(clip.timings, marker.cuvant) > upTo) return;
      fired.add(i);
      scene?.actiune(marker.actiune, marker.arg);
    });
    setFiredCount(fired.size);
  };

  /** Opens the first question not yet asked whose time has come; true when one opened. */
  const askDue = (c: number): boolean => {
    const clip = loaded()!;
    const index = clip.scenario.intrebari.findIndex(
      (q, i) => !asked.has(i) && wordTime(clip.timings, q.dupaCuvant + 1) - QUESTION_LEAD <= c,
    );
    if (index < 0) return false;
    asked.add(index);
    clip.voice.pause();
    clock.opreste();
    setQuestion({ q: clip.scenario.intrebari[index], verdicts: {}, solved: false });
    setPhase('intrebare');
    return true;
  };

  const step = (dt: number) => {
    clock.tick(dt);
    scene?.tick(clock.acum);
    const c = loaded()!.voice.pozitie;
    setPosition(c);
    fireMarkers(c);
    askDue(c);
  };

  const onFrame = (now: number) => {
    const dt = previousFrame === undefined ? 0 : Math.min(MAX_FRAME, (now - previousFrame) / 1000);
    previousFrame = now;
    if (phase() === 'ruleaza') step(dt);
    frame = requestAnimationFrame(onFrame);
  };

  const finish = () => {
    fireMarkers(Infinity);
    clock.opreste();
    setPosition(durata());
    setPhase('final');
  };

  const onEnded = () => {
    if (disposed || phase() !== 'ruleaza') return;
    fireMarkers(durata());
    if (askDue(durata())) {
      endPending = true;
      return;
    }
    finish();
  };

  const restart = () => {
    const clip = loaded();
    if (!clip) return;
    clip.voice.pause();
    clip.voice.rewind();
    clock.reset();
    scene?.reset();
    fired.clear();
    asked.clear();
    setFiredCount(0);
    endPending = false;
    setQuestion(undefined);
    setPosition(0);
    setPhase('start');
  };

  const play = async () => {
    const clip = loaded();
    if (!clip) return;
    const volume = Number((await setare_citeste('voce_volum').catch(() => null)) ?? NaN);
    if (Number.isFinite(volume)) clip.voice.volum = Math.min(1, Math.max(0, volume / 100));
    if (phase() === 'final') restart();
    setPhase('ruleaza');
    clock.porneste();
    setError(undefined);
    try {
      await clip.voice.play();
    } catch (refusal) {
      clock.opreste();
      setPhase('pauza');
      setError(`Sunetul nu pornește: ${errorText(refusal)}`);
    }
  };

  const pause = () => {
    setPhase('pauza');
    clock.opreste();
    loaded()?.voice.pause();
  };

  const toggle = () => {
    if (phase() === 'ruleaza') pause();
    else if (phase() !== 'intrebare' && phase() !== 'incarcare') void play();
  };

  const choose = (index: number) => {
    const open = question();
    if (!open || open.solved) return;
    const right = index === open.q.corect;
    setQuestion({ ...open, verdicts: { ...open.verdicts, [index]: right ? 'corect' : 'gresit' }, solved: right });
    if (right) queueMicrotask(() => section?.querySelector<HTMLElement>('.clip-continua')?.focus());
  };

  /** Keeps the keyboard on the player when the button that had it disappears. */
  const keepFocus = () => section?.focus({ preventScroll: true });

  const continueClip = () => {
    keepFocus();
    setQuestion(undefined);
    if (endPending) {
      endPending = false;
      finish();
      return;
    }
    void play();
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== ' ' || phase() === 'intrebare' || phase() === 'incarcare') return;
    event.preventDefault();
    toggle();
  };

  const toggleFullScreen = () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    else void section?.requestFullscreen?.();
  };
  const onFullScreenChange = () => setFullScreen(document.fullscreenElement === section);

  const start = async (capitol: string, id: string) => {
    try {
      const clip = await loadClip(capitol, id);
      if (disposed) return clip.voice.dispose();
      clip.voice.onEnded(onEnded);
      setLoaded(clip);
      setPhase('start');
    } catch (failure) {
      setError(`Clipul „${id}”: ${errorText(failure)}`);
    }
  };

  onMount(() => {
    document.addEventListener('fullscreenchange', onFullScreenChange);
    frame = requestAnimationFrame(onFrame);
    void start(props.capitol, props.id);
  });

  onCleanup(() => {
    disposed = true;
    cancelAnimationFrame(frame);
    document.removeEventListener('fullscreenchange', onFullScreenChange);
    loaded()?.voice.dispose();
  });

  const subtitleWords = createMemo(() => {
    const clip = loaded();
    if (!clip || clip.sentences.length === 0) return [];
    const word = currentWord(clip.timings, position());
    const [first, last] = clip.sentences[currentSentence(clip.sentences, word)];
    return clip.scenario.cuvinte.slice(first, last + 1).map((text, i) => ({ text, rostit: first + i <= word }));
  });

  const playing = () => phase() === 'ruleaza';
  const fraction = () => (durata() > 0 ? Math.min(1, position() / durata()) : 0);

  return (
    <Show
      when={loaded()}
      fallback={
        <Show when={error()} fallback={<p class="estompat clip-incarcare">Se încarcă clipul…</p>}>
          <div class="clip-eroare" role="alert">
            {error()}
          </div>
        </Show>
      }
    >
      {(clip) => (
        <>
          <Show when={error()}>
            <div class="clip-eroare" role="alert">
              {error()}
            </div>
          </Show>
          <section
            ref={section}
            class="clip-player"
            classList={{ 'ecran-complet': fullScreen() }}
            tabindex="0"
            aria-label={`Clip: ${title()}`}
            data-faza={phase()}
            data-indicatoare={firedCount()}
            onKeyDown={onKeyDown}
          >
            <div class="clip-imagine">
              <Dynamic
                component={SCENES[clip().scenario.scena as SceneName].component}
                clock={clock}
                ready={(s: Scene) => (scene = s)}
              />
              <Show when={phase() === 'start' || phase() === 'final'}>
                <button
                  type="button"
                  class="clip-ecran-start"
                  onClick={() => {
                    keepFocus();
                    void play();
                  }}
                >
                  <span class="clip-buton-mare">
                    <Icon name={phase() === 'final' ? 'reia' : 'joaca'} size={40} />
                  </span>
                  <Show when={phase() === 'start'}>
                    <span class="clip-ascuns">Pornește: </span>
                  </Show>
                  <span class="clip-titlu">{phase() === 'final' ? 'Reia clipul' : clip().scenario.titlu}</span>
                  <Show when={phase() === 'start'}>
                    <span class="clip-durata">{clockText(durata())}</span>
                  </Show>
                </button>
              </Show>
              <Show when={question()}>
                {(open) => (
                  <div class="clip-intrebare" role="dialog" aria-label="Întrebare">
                    <p class="clip-enunt">{open().q.enunt}</p>
                    <div class="clip-variante">
                      <For each={open().q.variante}>
                        {(text, i) => (
                          <button
                            type="button"
                            class="clip-varianta"
                            classList={{
                              corect: open().verdicts[i()] === 'corect',
                              gresit: open().verdicts[i()] === 'gresit',
                            }}
                            disabled={open().solved}
                            ref={(button) => i() === 0 && queueMicrotask(() => button.focus())}
                            onClick={() => choose(i())}
                          >
                            <Show when={open().verdicts[i()]}>
                              {(verdict) => <Icon name={verdict() === 'corect' ? 'bifa' : 'cruce'} size={18} />}
                            </Show>
                            {text}
                          </button>
                        )}
                      </For>
                    </div>
                    <Show when={open().solved}>
                      <Show when={open().q.explicatie !== ''}>
                        <p class="clip-explicatie">{open().q.explicatie}</p>
                      </Show>
                      <button type="button" class="buton primar clip-continua" onClick={continueClip}>
                        Continuă clipul
                      </button>
                    </Show>
                  </div>
                )}
              </Show>
            </div>
            <p class="clip-subtitrare" aria-live="off">
              <Show when={subtitles() && (phase() === 'ruleaza' || phase() === 'pauza')}>
                <For each={subtitleWords()}>
                  {(word) => <span class={word.rostit ? 'rostit' : 'nerostit'}>{word.text} </span>}
                </For>
              </Show>
            </p>
            <div class="clip-bara">
              <button
                type="button"
                class="clip-buton"
                title={playing() ? 'Pauză (Space)' : 'Pornește (Space)'}
                aria-label={playing() ? 'Pauză' : 'Pornește'}
                disabled={phase() === 'incarcare' || phase() === 'intrebare'}
                onClick={toggle}
              >
                <Show when={playing()} fallback={<Icon name="joaca" />}>
                  <svg class="icon" width="20" height="20" viewBox="0 0 24 24" aria-hidden="true">
                    <path d="M7 5h3v14H7zM14 5h3v14h-3z" fill="currentColor" />
                  </svg>
                </Show>
              </button>
              <button type="button" class="clip-buton clip-text" onClick={restart}>
                <Icon name="reia" size={16} /> De la început
              </button>
              <div
                class="clip-cronologie"
                role="progressbar"
                aria-label="Poziția în clip"
                aria-valuemin="0"
                aria-valuemax={Math.round(durata())}
                aria-valuenow={Math.round(position())}
              >
                <div class="clip-umplut" style={{ width: `${fraction() * 100}%` }} />
              </div>
              <span class="clip-timp">
                {clockText(position())} / {clockText(durata())}
              </span>
              <button
                type="button"
                class="clip-buton clip-text"
                aria-pressed={subtitles()}
                onClick={() => setSubtitles(!subtitles())}
              >
                Subtitrare
              </button>
              <button type="button" class="clip-buton clip-text" aria-pressed={fullScreen()} onClick={toggleFullScreen}>
                Ecran complet
              </button>
            </div>
          </section>
        </>
      )}
    </Show>
  );
}

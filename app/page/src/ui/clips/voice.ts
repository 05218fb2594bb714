// The voice of a playing clip behind a small clock interface: the player reads the audio
// position from it, so a stand-in clock can drive the player where no audio plays.

export interface VoiceClock {
  /** Seconds from the start of the audio. */
  readonly pozitie: number;
  /** 0 to 1. */
  volum: number;
  /** Rejects when the audio will not start. */
  play(): Promise<void>;
  pause(): void;
  rewind(): void;
  onEnded(listener: () => void): void;
  dispose(): void;
}

/** Makes the voice of a clip from its audio address; `clip` names it as "{chapter}/{id}". */
export type VoiceFactory = (src: string, clip: string) => VoiceClock;

/**
 * The voice played by an audio element, made at the first play: a media pipeline costs the web
 * process several megabytes, and a lesson shows its clip long before (or without) playing it.
 */
function audioElementVoice(src: string): VoiceClock {
  let audio: HTMLAudioElement | undefined;
  let volume = 1;
  const ended: (() => void)[] = [];
  const element = () => {
    if (!audio) {
      audio = new Audio(src);
      audio.preload = 'auto';
      audio.volume = volume;
      for (const listener of ended) audio.addEventListener('ended', listener);
    }
    return audio;
  };
  return {
    get pozitie() {
      return audio?.currentTime ?? 0;
    },
    get volum() {
      return volume;
    },
    set volum(value: number) {
      volume = value;
      if (audio) audio.volume = value;
    },
    play: () => element().play(),
    pause: () => audio?.pause(),
    rewind: () => {
      if (audio) audio.currentTime = 0;
    },
    onEnded: (listener) => {
      ended.push(listener);
      audio?.addEventListener('ended', listener);
    },
    dispose: () => {
      if (audio) {
        audio.pause();
        audio.removeAttribute('src');
        audio.load();
      }
      if (src.startsWith('blob:')) URL.revokeObjectURL(src);
    },
  };
}

let factory: VoiceFactory = audioElementVoice;

export function createVoice(src: string, clip: string): VoiceClock {
  return factory(src, clip);
}

/** Replaces how voices are made (a stand-in clock in the browser flows); no argument restores audio. */
export function useVoiceFactory(replacement?: VoiceFactory): void {
  factory = replacement ?? audioElementVoice;
}

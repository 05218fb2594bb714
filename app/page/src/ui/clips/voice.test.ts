import { afterEach, describe, expect, it, vi } from 'vitest';
import { createVoice } from './voice';

// A media pipeline costs the web process megabytes: a clip shown but never played makes none.
class FakeAudio {
  static made: FakeAudio[] = [];
  volume = 1;
  currentTime = 0;
  preload = '';
  listeners: Record<string, (() => void)[]> = {};
  constructor(readonly src: string) {
    FakeAudio.made.push(this);
  }
  play = vi.fn(() => Promise.resolve());
  pause = vi.fn();
  load = vi.fn();
  removeAttribute = vi.fn();
  addEventListener(name: string, listener: () => void) {
    (this.listeners[name] ??= []).push(listener);
  }
}

afterEach(() => {
  vi.unstubAllGlobals();
  FakeAudio.made = [];
});

describe('the voice of a clip', () => {
  it('makes its audio element at the first play, with what was set before', async () => {
    vi.stubGlobal('Audio', FakeAudio);
    const voice = createVoice('kovra://audio/clip.mp3', '02-miscarea/colacul');
    const ended = vi.fn();
    voice.onEnded(ended);
    voice.volum = 0.4;
    voice.pause();
    voice.rewind();
    expect(voice.pozitie).toBe(0);
    expect(FakeAudio.made).toHaveLength(0);

    await voice.play();
    const [audio] = FakeAudio.made;
    expect(audio.src).toBe('kovra://audio/clip.mp3');
    expect(audio.volume).toBe(0.4);
    audio.currentTime = 2.5;
    expect(voice.pozitie).toBe(2.5);
    audio.listeners.ended.forEach((listener) => listener());
    expect(ended).toHaveBeenCalledOnce();
    await voice.play();
    expect(FakeAudio.made).toHaveLength(1);
  });

  it('gives back its blob when disposed, played or not', () => {
    vi.stubGlobal('Audio', FakeAudio);
    const revoke = vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => undefined);
    createVoice('blob:kovra/1', 'c/a').dispose();
    expect(FakeAudio.made).toHaveLength(0);
    expect(revoke).toHaveBeenCalledWith('blob:kovra/1');
    revoke.mockRestore();
  });
});

import { describe, expect, it } from 'vitest';
import { parseScenario } from './scenario';
import { checkClip, clockText, currentSentence, currentWord, sentences, wordTime } from './voice-timings';

const scenario = (scene: string, body: string) => parseScenario(`# T\nscena: ${scene}\n\n${body}`);
const timingsFor = (text: string, n: number) =>
  JSON.stringify({ text, cuvinte: Array.from({ length: n }, (_, k) => ({ t: k / 2 })), durata: n / 2 });

describe('checkClip', () => {
  const good = scenario('tren', '{tren}Un tren {pleaca}pleacă.');
  const goodTimings = timingsFor(good.text, 3);

  it('accepts a clip whose voice matches its text', () => {
    expect(checkClip(good, goodTimings, true, '02-m', 'c').durata).toBe(1.5);
  });

  it.each([
    [
      'an unknown scene before anything else',
      scenario('film', '{nimic}Text.'),
      undefined,
      'Scena „film” nu există. Scene: tren, miscare.',
    ],
    [
      'unknown actions, each once, before the missing voice',
      scenario('miscare', '{zbor}Un {corp:A masina 0 1}corp {zbor}{salt}zboară.'),
      undefined,
      'Acțiuni necunoscute în scena „miscare”: zbor, salt.',
    ],
    [
      'missing timings',
      good,
      undefined,
      'Vocea clipului nu e generată încă. Rulează: unelte/voce continut/02-m/clipuri/c.md',
    ],
    ['unreadable timings', good, '{"text": 3', 'Vocea clipului nu e generată încă.'],
    [
      'a changed word',
      scenario('tren', '{tren}Un tren {pleaca}pornește.'),
      goodTimings,
      'Textul clipului s-a schimbat după ce a fost generată vocea. Generează vocea din nou cu unelte/voce.',
    ],
  ])('refuses %s', (_case, parsed, timings, message) => {
    expect(() => checkClip(parsed, timings, true, '02-m', 'c')).toThrow(message);
  });

  it('counts a missing recording as a missing voice', () => {
    expect(() => checkClip(good, goodTimings, false, '02-m', 'c')).toThrow('Vocea clipului nu e generată încă.');
  });
});

describe('subtitles and times', () => {
  const words = ['Un', 'tren', 'pleacă.', 'Privim:', 'stă', 'pe', 'loc'];
  const timings = { text: '', cuvinte: words.map((_, k) => ({ t: k })), durata: 8 };

  it('groups words into sentences ending in . ? ! : and at the last word', () => {
    expect(sentences(words)).toEqual([
      [0, 2],
      [3, 3],
      [4, 6],
    ]);
  });

  it('finds the current word and sentence by the audio position', () => {
    const ranges = sentences(words);
    expect([-1, 0, 2.5, 3, 9].map((c) => currentWord(timings, c))).toEqual([-1, 0, 2, 3, 6]);
    expect(currentSentence(ranges, -1)).toBe(0);
    expect(currentSentence(ranges, 5)).toBe(2);
    expect(wordTime(timings, 7)).toBe(8);
  });

  it('writes times as minutes and two-digit seconds', () => {
    expect([0, 9.99, 65, 600].map(clockText)).toEqual(['0:00', '0:09', '1:05', '10:00']);
  });
});

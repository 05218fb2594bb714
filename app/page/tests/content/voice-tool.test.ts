// The authors' voice tool: word events mapped to the scenario's words, and a real run of the
// speech helper on a clip with long pauses, checked against the audio as a player decodes it.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { parseScenario } from '../../src/engine/clips/scenario';
import { voiceTimings, type SynthesisReport } from '../../../../unelte/voce-timpi/timpi';

const ROOT = resolve(__dirname, '../../../..');

describe('voiceTimings', () => {
  const text = 'Merge cu 3,6 m/s — apoi stă.';
  const words = ['Merge', 'cu', '3,6', 'm/s', '—', 'apoi', 'stă.'];
  const report = (events: [number, number][]): SynthesisReport => ({
    frecventa: 1000,
    esantioane: 5000,
    cuvinte: events.map(([pozitie, esantion]) => ({ pozitie, esantion })),
  });

  it.each([
    [
      'a number and a unit spoken as several words take their first event; a silent dash lies between its neighbours',
      [
        [0, 100],
        [6, 600],
        [9, 900],
        [10, 1100],
        [11, 1300],
        [13, 1600],
        [14, 1800],
        [15, 2000],
        [19, 3000],
        [24, 3600],
      ],
      [0.1, 0.6, 0.9, 1.6, 2.533, 3, 3.6],
    ],
    [
      'events on blanks are ignored and words without events are spread by their place in the text',
      [
        [0, 0],
        [5, 999],
        [19, 3000],
      ],
      [0, 0.947, 1.421, 2.053, 2.684, 3, 4.111],
    ],
    [
      'times always increase, even when the engine repeats a time',
      [
        [0, 200],
        [6, 200],
        [9, 200],
      ],
      [0.2, 0.201, 0.202, 1.211, 2.221, 2.726, 3.989],
    ],
  ] as [string, [number, number][], number[]][])('%s', (_name, events, times) => {
    const timings = voiceTimings(text, words, report(events));
    expect(timings.cuvinte.map((w) => w.t)).toEqual(times);
    expect(timings.cuvinte.map((w) => w.cuvant)).toEqual(words);
    expect(timings).toMatchObject({ text, durata: 5 });
  });

  it('refuses words that are not in the text', () => {
    expect(() => voiceTimings(text, ['Merge', 'repede'], report([]))).toThrow('Cuvântul „repede” nu apare în text.');
  });
});

const HELPER = process.env.KOVRA_SINTEZA_VOCE;

/** Decodes an MP3 with GStreamer, as the web view plays it, into 16-bit mono samples. */
function decode(mp3: string, rate: number): Int16Array {
  const raw = `${mp3}.raw`;
  const gst = spawnSync('gst-launch-1.0', [
    '-q',
    'filesrc',
    `location=${mp3}`,
    '!',
    'decodebin',
    '!',
    'audioconvert',
    '!',
    'audioresample',
    '!',
    `audio/x-raw,format=S16LE,channels=1,rate=${rate}`,
    '!',
    'filesink',
    `location=${raw}`,
  ]);
  expect(gst.status, String(gst.stderr)).toBe(0);
  const bytes = readFileSync(raw);
  return new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2);
}

/** Times (s) where sound starts after at least 150 ms of quiet, and at the very first sound. */
function speechOnsets(samples: Int16Array, rate: number): number[] {
  const step = rate / 200; // 5 ms
  const peak = samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
  const threshold = peak * 0.05;
  const onsets: number[] = [];
  let quiet = Infinity;
  for (let at = 0; at + step <= samples.length; at += step) {
    let loud = false;
    for (let i = at; i < at + step; i++) if (Math.abs(samples[i]!) >= threshold) loud = true;
    if (!loud) quiet += 5;
    else {
      if (quiet >= 150) onsets.push(at / rate);
      quiet = 0;
    }
  }
  return onsets;
}

describe.skipIf(!HELPER)('unelte/voce on a clip with long pauses', () => {
  const folder = mkdtempSync(join(tmpdir(), 'kovra-voce-'));
  const source = [
    '# Doi pietoni',
    'scena: miscare',
    '',
    '{corp:A pieton 0 1}Primul pieton pleacă din punctul A.',
    '',
    'Al doilea pieton merge cu 1,5 m/s — adică 5,4 km/h.',
    '',
    '{viteza:A 2}După zece secunde, cei doi se întâlnesc!',
    '',
  ].join('\n');
  writeFileSync(join(folder, 'pietoni.md'), source);
  const run = spawnSync(join(ROOT, 'unelte', 'voce'), ['--sinteza', HELPER!, join(folder, 'pietoni.md')], {
    encoding: 'utf8',
  });
  const scenario = parseScenario(source);

  it('writes the voice and timings that match the scenario and the decoded audio', () => {
    expect(run.status, run.stderr).toBe(0);
    const timings = JSON.parse(readFileSync(join(folder, 'pietoni.timpi.json'), 'utf8')) as {
      text: string;
      cuvinte: { cuvant: string; t: number }[];
      durata: number;
    };
    expect(timings.text).toBe(scenario.text);
    expect(timings.cuvinte.map((w) => w.cuvant)).toEqual(scenario.cuvinte);
    const times = timings.cuvinte.map((w) => w.t);
    times.slice(1).forEach((t, k) => expect(t).toBeGreaterThan(times[k]!));

    const rate = 22050;
    const samples = decode(join(folder, 'pietoni.mp3'), rate);
    expect(samples.some((s) => Math.abs(s) > 3000)).toBe(true);
    expect(Math.abs(samples.length / rate - timings.durata)).toBeLessThanOrEqual(0.05);

    const onsets = speechOnsets(samples, rate);
    const sentenceStarts = [
      0,
      ...scenario.cuvinte.flatMap((w, k) => (/[.?!:]$/.test(w) && k + 1 < scenario.cuvinte.length ? [k + 1] : [])),
    ];
    expect(sentenceStarts).toHaveLength(3);
    for (const k of sentenceStarts) {
      const nearest = Math.min(...onsets.map((o) => Math.abs(o - times[k]!)));
      expect(nearest, `„${scenario.cuvinte[k]}” at ${times[k]} s, onsets ${onsets.join(', ')}`).toBeLessThanOrEqual(
        0.06,
      );
    }
  });

  it('refuses a broken scenario with its line and writes nothing', () => {
    writeFileSync(join(folder, 'stricat.md'), '# Titlu\nscena: miscare\n\n{} text\n');
    const broken = spawnSync(join(ROOT, 'unelte', 'voce'), ['--sinteza', HELPER!, join(folder, 'stricat.md')], {
      encoding: 'utf8',
    });
    expect(broken.status).toBe(1);
    expect(broken.stderr).toContain('Rândul 4: indicator gol „{}”.');
    expect(readdirSync(folder).filter((f) => f.startsWith('stricat') || f.startsWith('.stricat'))).toEqual([
      'stricat.md',
    ]);
    expect(existsSync(join(folder, 'stricat.mp3'))).toBe(false);
  });
});

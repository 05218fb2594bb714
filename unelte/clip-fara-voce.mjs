#!/usr/bin/env node
// Makes a clip playable before its voice is recorded: writes "{id}.timpi.json" with word times
// estimated from a steady reading pace and a silent "{id}.mp3" of the same length, so the
// animation, the questions and the subtitles run. Recording the real voice later replaces both.
//   node unelte/clip-fara-voce.mjs continut/02-miscarea/clipuri/relativitate.md
import { readFileSync, writeFileSync } from 'node:fs';

const SECONDS_PER_WORD = 0.38;
const PAUSE_AFTER_SENTENCE = 0.4;
const LEAD_IN = 0.5;
const TAIL = 1.0;

/** The spoken words, paragraph by paragraph, read the way the clip player reads a scenario. */
function spokenParagraphs(text) {
  const lines = text.replace(/\r\n/g, '\n').split('\n');
  let i = 1;
  while (i < lines.length && lines[i].trim() !== '') i++; // header, up to the first blank line
  const paragraphs = [];
  let current = [];
  const endParagraph = () => {
    if (current.length > 0) paragraphs.push(current);
    current = [];
  };
  for (i++; i < lines.length; i++) {
    const trimmed = lines[i].trim();
    if (trimmed === '') {
      endParagraph();
    } else if (/^:::\s*intrebare/.test(trimmed)) {
      endParagraph();
      while (i + 1 < lines.length && lines[i + 1].trim() !== ':::') i++;
      i++;
    } else {
      current.push(...trimmed.replace(/\{[^{}]*\}/g, ' ').split(/\s+/).filter(Boolean));
    }
  }
  endParagraph();
  return paragraphs;
}

// One MPEG-1 Layer III frame, 32 kHz, 32 kbit/s, mono, with empty side information: silence.
const FRAME_BYTES = 144;
const FRAME_SECONDS = 1152 / 32000;
function silentMp3(seconds) {
  const frames = Math.ceil(seconds / FRAME_SECONDS);
  const bytes = Buffer.alloc(frames * FRAME_BYTES);
  for (let f = 0; f < frames; f++) bytes.set([0xff, 0xfb, 0x18, 0xc0], f * FRAME_BYTES);
  return bytes;
}

for (const script of process.argv.slice(2)) {
  if (!script.endsWith('.md')) throw new Error(`${script}: scenariul unui clip se termină în .md`);
  const paragraphs = spokenParagraphs(readFileSync(script, 'utf8'));
  const cuvinte = [];
  let t = LEAD_IN;
  for (const word of paragraphs.flat()) {
    cuvinte.push({ cuvant: word, t: Math.round(t * 100) / 100 });
    t += SECONDS_PER_WORD + (/[.?!:]$/.test(word) ? PAUSE_AFTER_SENTENCE : 0);
  }
  const durata = Math.round((t + TAIL) * 100) / 100;
  const text = paragraphs.map((words) => words.join(' ')).join('\n\n');
  const stem = script.slice(0, -'.md'.length);
  writeFileSync(`${stem}.timpi.json`, `${JSON.stringify({ text, cuvinte, durata }, null, 2)}\n`);
  writeFileSync(`${stem}.mp3`, silentMp3(durata));
  console.log(`${stem}: ${cuvinte.length} cuvinte, ${durata} s`);
}

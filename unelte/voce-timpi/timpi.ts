// Word times of a clip's voice, from the speech engine's word events. An engine event names a
// character of the text it was given and the sample where it began; the scenario's words do not
// map one to one to the engine's (it says "3,6" as three words and "m/s" as three, and is
// silent on a dash), so each scenario word takes the first event that falls inside it, and the
// words that get none are placed between their neighbours in proportion to their position in
// the text.

/** The timings file "{id}.timpi.json" as the clip player reads it. */
export interface TimingsFile {
  text: string;
  cuvinte: { cuvant: string; t: number }[];
  durata: number;
}

export interface WordEvent {
  /** Index in code points of a character of the spoken text. */
  pozitie: number;
  esantion: number;
}

/** What the native speech helper reports after writing the MP3. */
export interface SynthesisReport {
  frecventa: number;
  esantioane: number;
  cuvinte: WordEvent[];
}

/** The smallest gap kept between two word starts, so times always increase. */
const MIN_GAP = 0.001;

const round3 = (t: number) => Math.round(t * 1000) / 1000;

/** Start (in code points) of each word of `text`, which holds the words in order. */
function wordStarts(
  text: readonly string[],
  words: readonly string[],
): number[] {
  const starts: number[] = [];
  let cursor = 0;
  for (const word of words) {
    const chars = Array.from(word);
    let at = cursor;
    while (
      at <= text.length - chars.length &&
      chars.some((c, i) => text[at + i] !== c)
    )
      at++;
    if (at > text.length - chars.length)
      throw new Error(`Cuvântul „${word}” nu apare în text.`);
    starts.push(at);
    cursor = at + chars.length;
  }
  return starts;
}

export function voiceTimings(
  text: string,
  words: readonly string[],
  report: SynthesisReport,
): TimingsFile {
  const durata = report.esantioane / report.frecventa;
  const chars = Array.from(text);
  const starts = wordStarts(chars, words);
  const ends = starts.map((s, k) => s + Array.from(words[k]!).length);

  const known: (number | undefined)[] = starts.map((start, k) => {
    const event = report.cuvinte.find(
      (e) => e.pozitie >= start && e.pozitie < ends[k]!,
    );
    return event === undefined ? undefined : event.esantion / report.frecventa;
  });

  const times = known.map((t, k) => {
    if (t !== undefined) return t;
    let before = k - 1;
    while (before >= 0 && known[before] === undefined) before--;
    let after = k + 1;
    while (after < known.length && known[after] === undefined) after++;
    const fromChar = before >= 0 ? starts[before]! : 0;
    const fromTime = before >= 0 ? known[before]! : 0;
    const toChar = after < known.length ? starts[after]! : chars.length;
    const toTime = after < known.length ? known[after]! : durata;
    const share =
      toChar === fromChar ? 0 : (starts[k]! - fromChar) / (toChar - fromChar);
    return fromTime + share * (toTime - fromTime);
  });

  let previous = -Infinity;
  const cuvinte = words.map((cuvant, k) => {
    const t = Math.max(round3(times[k]!), round3(previous + MIN_GAP));
    previous = t;
    return { cuvant, t };
  });
  return { text, cuvinte, durata: round3(durata) };
}

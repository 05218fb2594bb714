// The scenario of a narrated clip: a title, a header naming the scene, and the spoken text with
// the scene's markers ("{actiune:argument}") and the questions that pause the clip.

export interface ClipMarker {
  /** Words spoken before the marker. */
  cuvant: number;
  actiune: string;
  arg: string;
}

export interface ClipQuestion {
  id: string;
  /** Index of the last word spoken before the question. */
  dupaCuvant: number;
  enunt: string;
  variante: string[];
  corect: number;
  explicatie: string;
}

export interface Scenario {
  titlu: string;
  scena: string;
  antet: Record<string, string>;
  /** Each paragraph's words joined by single blanks, paragraphs joined by a blank line. */
  text: string;
  cuvinte: string[];
  indicatoare: ClipMarker[];
  intrebari: ClipQuestion[];
}

export class ScenarioParseError extends Error {
  readonly linie: number;
  constructor(linie: number, problem: string) {
    super(`Rândul ${linie}: ${problem}`);
    this.name = 'ScenarioParseError';
    this.linie = linie;
  }
}

const TITLE = /^#\s+(\S.*)$/;
const HEADER_LINE = /^([A-Za-z0-9_-]+):\s*(.*)$/;
const QUESTION_OPENING = /^:::\s*intrebare(.*)$/;
const MARKER = /\{([^{}]*)\}/g;

function questionAttributes(rest: string): Record<string, string> {
  const attributes: Record<string, string> = {};
  for (const match of rest.matchAll(/([A-Za-z0-9_-]+)=(\S+)/g)) attributes[match[1]] = match[2];
  return attributes;
}

/** Reads a scenario; raises ScenarioParseError ("Rândul {n}: …") at the first problem. */
export function parseScenario(source: string): Scenario {
  const lines = source.replace(/\r\n/g, '\n').split('\n');
  const title = TITLE.exec(lines[0] ?? '');
  if (!title) throw new ScenarioParseError(1, 'scenariul trebuie să înceapă cu „# Titlu”.');

  const antet: Record<string, string> = {};
  let i = 1;
  for (; i < lines.length && lines[i].trim() !== ''; i++) {
    const header = HEADER_LINE.exec(lines[i]);
    if (!header) {
      throw new ScenarioParseError(i + 1, 'antetul are rânduri de forma „cheie: valoare”, apoi un rând gol.');
    }
    antet[header[1]] = header[2].trim();
  }
  if (antet.scena === undefined) throw new ScenarioParseError(2, 'lipsește „scena: …” din antet.');

  const cuvinte: string[] = [];
  const indicatoare: ClipMarker[] = [];
  const intrebari: ClipQuestion[] = [];
  const paragraphs: string[][] = [];
  let paragraph: string[] = [];
  const endParagraph = () => {
    if (paragraph.length > 0) paragraphs.push(paragraph);
    paragraph = [];
  };
  const speak = (text: string) => {
    for (const word of text.split(/\s+/).filter((w) => w !== '')) {
      cuvinte.push(word);
      paragraph.push(word);
    }
  };

  for (; i < lines.length; i++) {
    const lineNumber = i + 1;
    const trimmed = lines[i].trim();
    if (trimmed === '') {
      endParagraph();
      continue;
    }
    const opening = QUESTION_OPENING.exec(trimmed);
    if (opening) {
      endParagraph();
      let end = i + 1;
      while (end < lines.length && lines[end].trim() !== ':::') end++;
      if (end >= lines.length) throw new ScenarioParseError(lineNumber, 'întrebarea nu e închisă cu „:::”.');
      const body = lines.slice(i + 1, end).map((line) => line.trim());
      const variante = body.filter((line) => line.startsWith('- ')).map((line) => line.slice(2).trim());
      const explanationLine = body.find((line) => line.startsWith('explicatie:'));
      const enunt = body.filter((line) => line !== '' && !line.startsWith('- ') && line !== explanationLine).join(' ');
      const attributes = questionAttributes(opening[1]);
      const corect = Number(attributes.corect);
      if (attributes.id === undefined) throw new ScenarioParseError(lineNumber, 'întrebarea are nevoie de „id=…”.');
      if (enunt === '' || variante.length < 2) {
        throw new ScenarioParseError(lineNumber, 'întrebarea are nevoie de enunț și de cel puțin 2 variante („- …”).');
      }
      if (!/^\d+$/.test(attributes.corect ?? '') || corect >= variante.length) {
        throw new ScenarioParseError(lineNumber, '„corect=” trebuie să fie numărul unei variante (de la 0).');
      }
      if (cuvinte.length === 0) {
        throw new ScenarioParseError(lineNumber, 'o întrebare nu poate fi înaintea oricărui cuvânt vorbit.');
      }
      intrebari.push({
        id: attributes.id,
        dupaCuvant: cuvinte.length - 1,
        enunt,
        variante,
        corect,
        explicatie: explanationLine?.slice('explicatie:'.length).trim() ?? '',
      });
      i = end;
      continue;
    }
    if (lines[i].replace(MARKER, '').match(/[{}]/)) {
      throw new ScenarioParseError(
        lineNumber,
        'acoladă neînchisă: indicatoarele se scriu „{acțiune}” pe același rând.',
      );
    }
    let from = 0;
    for (const marker of lines[i].matchAll(MARKER)) {
      speak(lines[i].slice(from, marker.index));
      from = marker.index + marker[0].length;
      const inside = marker[1];
      const colon = inside.indexOf(':');
      const actiune = (colon === -1 ? inside : inside.slice(0, colon)).trim();
      if (actiune === '') throw new ScenarioParseError(lineNumber, `indicator gol „${marker[0]}”.`);
      indicatoare.push({ cuvant: cuvinte.length, actiune, arg: colon === -1 ? '' : inside.slice(colon + 1).trim() });
    }
    speak(lines[i].slice(from));
  }
  endParagraph();

  return {
    titlu: title[1].trim(),
    scena: antet.scena,
    antet,
    text: paragraphs.map((words) => words.join(' ')).join('\n\n'),
    cuvinte,
    indicatoare,
    intrebari,
  };
}

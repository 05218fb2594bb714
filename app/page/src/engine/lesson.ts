// Lesson files: Markdown with fenced, typed blocks (":::kind attrs" … ":::").

export const BLOCK_KINDS = [
  'obiective',
  'start',
  'mate-rapid',
  'video',
  'exemplu',
  'exercitii',
  'olimpiada',
  'joc',
  'experiment',
  'recapitulare',
  'definitie',
  'retine',
  'stiati',
  'figura',
  'grafic',
  'nota',
  'termeni',
  'atentie',
  'istorie',
] as const;

export type BlockKind = (typeof BLOCK_KINDS)[number];

export const MARGIN_KINDS: readonly BlockKind[] = ['stiati', 'nota', 'termeni', 'atentie', 'istorie'];

/** Heading labels of the block kinds; kinds without a label are drawn without a heading. */
export const BLOCK_LABELS: Readonly<Record<BlockKind, string | null>> = {
  obiective: 'Ce vei învăța',
  start: 'Întrebarea de start',
  'mate-rapid': 'Matematică pentru fizică',
  video: 'Clip',
  exemplu: 'Exemplu rezolvat',
  exercitii: 'Exerciții',
  olimpiada: 'Nivel olimpiadă',
  joc: 'Joc',
  experiment: 'Experiment',
  recapitulare: 'Recapitulare',
  definitie: 'Definiție',
  retine: 'Reține',
  stiati: 'Știai că…?',
  figura: null,
  grafic: null,
  nota: 'Notă',
  termeni: 'Termeni noi',
  atentie: 'Atenție',
  istorie: 'Din istorie',
};

export interface LessonBlock {
  /** `text` for ordinary text between blocks, else a block kind. */
  tip: 'text' | BlockKind;
  atribute: Record<string, string>;
  continut: string;
  /** 1-based line of the opening line (first line for text runs). */
  linie: number;
}

export interface Lesson {
  titlu: string;
  blocuri: LessonBlock[];
}

export class LessonParseError extends Error {
  readonly linie: number;
  constructor(linie: number, problem: string) {
    super(`Rândul ${linie}: ${problem}`);
    this.name = 'LessonParseError';
    this.linie = linie;
  }
}

const TITLE_LINE = /^#\s+(\S.*)$/;
const OPENING_LINE = /^:::\s*([A-Za-z0-9_-]+)(.*)$/;
const ATTRIBUTE = /([A-Za-z0-9_-]+)=(?:"([^"]*)"|(\S+))/g;
const KIND_SET: ReadonlySet<string> = new Set(BLOCK_KINDS);

export function isBlockKind(word: string): word is BlockKind {
  return KIND_SET.has(word);
}

/** key=value pairs (value bare or in double quotes); anything else is ignored, last key wins. */
export function parseAttributes(rest: string): Record<string, string> {
  const attributes: Record<string, string> = {};
  for (const match of rest.matchAll(ATTRIBUTE)) {
    attributes[match[1]] = match[2] ?? match[3];
  }
  return attributes;
}

export function parseLesson(text: string): Lesson {
  const lines = text.replace(/\r\n/g, '\n').split('\n');
  const heading = TITLE_LINE.exec(lines[0]);
  if (!heading || heading[1].trim() === '') {
    throw new LessonParseError(1, 'lecția trebuie să înceapă cu „# Titlu”.');
  }
  const titlu = heading[1].trim();
  const blocuri: LessonBlock[] = [];

  let buffer: string[] = [];
  let bufferLine = 0;
  const flush = () => {
    const continut = buffer.join('\n');
    if (continut.trim() !== '') blocuri.push({ tip: 'text', atribute: {}, continut, linie: bufferLine });
    buffer = [];
  };

  let open: { tip: BlockKind; atribute: Record<string, string>; linie: number; lines: string[] } | null = null;
  for (let i = 1; i < lines.length; i++) {
    const line = lines[i];
    const n = i + 1;
    const trimmed = line.trim();
    const opening = OPENING_LINE.exec(trimmed);
    if (open) {
      if (trimmed === ':::') {
        blocuri.push({ tip: open.tip, atribute: open.atribute, continut: open.lines.join('\n'), linie: open.linie });
        open = null;
      } else if (opening) {
        throw new LessonParseError(n, 'un bloc nu poate începe în interiorul altui bloc.');
      } else {
        open.lines.push(line);
      }
      continue;
    }
    if (opening) {
      const kind = opening[1];
      if (!isBlockKind(kind)) throw new LessonParseError(n, `tip de bloc necunoscut „${kind}”.`);
      flush();
      open = { tip: kind, atribute: parseAttributes(opening[2]), linie: n, lines: [] };
      continue;
    }
    if (buffer.length === 0) bufferLine = n;
    buffer.push(line);
  }
  if (open) throw new LessonParseError(open.linie, `blocul „${open.tip}” nu este închis cu „:::”.`);
  flush();
  return { titlu, blocuri };
}

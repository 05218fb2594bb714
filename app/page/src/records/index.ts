// Records exchanged with the host, member for member as the host reads and writes them.

/** A lesson entry of a chapter, in reading order. */
export interface Lectie {
  fisier: string;
  titlu: string;
}

/** A notion that the chapter's exercises train. */
export interface Notiune {
  id: string;
  nume: string;
  /** How often the notion occurs at the olympiad, 0..255 (weighted on a scale up to 3). */
  frecventa_olimpiada: number;
}

/** One chapter of the course; `id` is its folder name. */
export interface Capitol {
  id: string;
  titlu: string;
  clasa: number;
  lectii: Lectie[];
  notiuni: Notiune[];
}

/** One stored answer; `moment` is the UTC time the store stamped it with. */
export interface Incercare {
  set_id: string;
  exercitiu_id: string;
  notiuni: string[];
  nivel: string;
  /** JSON text of the parameter values of this showing. */
  parametri: string;
  raspuns: string;
  corect: boolean;
  timp_ms: number;
  indicii: number;
  a_vazut_rezolvarea: boolean;
  /** Mistake code of a wrong answer, else null. */
  greseala: string | null;
  moment: string;
}

/** One finished contest; `moment` as for an answer. */
export interface RezultatConcurs {
  concurs_id: string;
  punctaj: number;
  maxim: number;
  durata_s: number;
  /** JSON text of the per-problem marks. */
  detalii: string;
  moment: string;
}

/** A record as the page sends it to be stored: the store stamps `moment` itself. */
export type Unstamped<T extends { moment: string }> = Omit<T, 'moment'> & { moment?: string };

/** A teacher note; `id` orders notes (newest is largest). */
export interface Notita {
  id: number;
  text: string;
  moment: string;
}

/** An unlocked achievement with the time of its first unlock. */
export interface Realizare {
  id: string;
  deblocata: string;
}

/** One chat message sent to the teacher. */
export interface Mesaj {
  rol: 'system' | 'user' | 'assistant';
  text: string;
}

/** One paper of the olympiad archive list. */
export interface ArchiveEntry {
  an: number;
  etapa: string;
  clasa: number | null;
  proba: string;
  tip: string;
  fisier: string;
}

/** Which AI keys are present. */
export interface CheiStare {
  groq: boolean;
  gemini: boolean;
}

/** The bridge object the desktop shell puts on the page before its scripts run. */
export interface KovraHost {
  /** Resolves with the result's JSON text; rejects with the host's failure text. */
  invoke(cmd: string, args: Record<string, unknown>): Promise<string>;
}

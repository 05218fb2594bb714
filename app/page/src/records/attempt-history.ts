// The host's compact answers about stored attempts: the whole history in columns, for the progress
// summary, and what one set's block shows. Every repeated text is sent once and referred to by index.

/** Every attempt, oldest first (stored order), one entry per attempt in each per-attempt column. */
export interface IstoricIncercari {
  /** The notion ids met, each once. */
  notiuni: string[];
  /** The distinct pairs of a set id and a notion list (indexes into `notiuni`). */
  grupuri: [string, number[]][];
  /** The distinct mistake codes. */
  greseli: string[];
  /** Group index × 8 + 4 if right + 2 if no hint was used + 1 if the solution was seen. */
  cod: number[];
  /** 0 for no mistake code, else 1 + its index in `greseli`. */
  greseala: number[];
  /** `timp_ms`. */
  timp: number[];
  /**
   * The stamp's time (ms since the epoch) less the time of the last fixed-form stamp before it (from
   * 0 for the first); 0 for a stamp not of the fixed form 2026-03-09T14:05:12.345Z.
   */
  moment: number[];
  /** [attempt index, stamp text] of every stamp not of the fixed form. */
  momente: [number, string][];
}

/** What a lesson's exercise-set block shows. */
export interface RezumatSet {
  /** The set has at least one stored attempt. */
  incercari: boolean;
  /** Exercises answered right without the solution having been seen. */
  trecute: string[];
  /** Exercises answered right only after the solution was seen. */
  dupa_rezolvare: string[];
}

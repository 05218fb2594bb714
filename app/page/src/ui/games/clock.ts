// The games' time: the clock, repeating timers and animation frames, behind one interface so a
// test can run a whole minute of play in an instant.

export interface GameClock {
  /** Milliseconds since the epoch. */
  now(): number;
  /** Calls `tick` every `ms` milliseconds until the returned function is called. */
  every(ms: number, tick: () => void): () => void;
  /** Calls `step` on every animation frame while it returns true; the returned function stops it. */
  frames(step: () => boolean): () => void;
}

export const systemClock: GameClock = {
  now: () => Date.now(),
  every(ms, tick) {
    const id = setInterval(tick, ms);
    return () => clearInterval(id);
  },
  frames(step) {
    let id = 0;
    const loop = () => {
      if (step()) id = requestAnimationFrame(loop);
    };
    id = requestAnimationFrame(loop);
    return () => cancelAnimationFrame(id);
  },
};

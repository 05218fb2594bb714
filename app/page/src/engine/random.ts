// Seeded random numbers, so a seed always reproduces the same exercise.

const MULBERRY32_INCREMENT = 1831565813; // 0x6D2B79F5
const TWO_TO_32 = 4294967296;

/** A Mulberry32 generator: each call returns the next number in [0, 1) for this seed. */
export function RandomSource(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + MULBERRY32_INCREMENT) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t = (t + Math.imul(t ^ (t >>> 7), t | 61)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / TWO_TO_32;
  };
}

const SEED_MODULUS = 2147483647; // 2^31 − 1
const LEHMER_MULTIPLIER = 48271;

/** The seed of a fresh showing: milliseconds since the epoch modulo 2^31 − 1. */
export function seedFromClock(now: number = Date.now()): number {
  return now % SEED_MODULUS;
}

/** The seed of "another problem of the same kind": one minimal-standard Lehmer step. */
export function nextSeed(seed: number): number {
  return (seed * LEHMER_MULTIPLIER) % SEED_MODULUS;
}

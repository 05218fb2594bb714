// Shared fixtures for the engine's tests.
import { afterAll } from 'vitest';
import type { Incercare } from '../records';

/**
 * Runs the calling test file in a time zone (Node applies a TZ change at once) and puts
 * the previous zone back afterwards, so other files in the same worker are unaffected.
 * Call it at the top of the file, before any date is made.
 */
export function useTimeZone(zone: string): void {
  const previous = process.env.TZ;
  process.env.TZ = zone;
  afterAll(() => {
    if (previous === undefined) delete process.env.TZ;
    else process.env.TZ = previous;
  });
}

/** A stored attempt: a clean success in an ordinary set unless overridden. */
export function makeAttempt(overrides: Partial<Incercare> = {}): Incercare {
  return {
    set_id: 'c/s',
    exercitiu_id: 'e',
    notiuni: ['n'],
    nivel: 'usor',
    parametri: '{}',
    raspuns: '',
    corect: true,
    timp_ms: 1000,
    indicii: 0,
    a_vazut_rezolvarea: false,
    greseala: null,
    moment: '',
    ...overrides,
  };
}

/** The smallest valid multiple-choice exercise, for tests about ids, levels and notions only. */
export function grilaExercise(id: string, nivel = 'usor', notiuni = ['viteza']) {
  return {
    id,
    tip: 'grila',
    nivel,
    notiuni,
    indicii: ['a', 'b'],
    rezolvare: 'r',
    enunt: 'e',
    variante: ['x', 'y'],
    corect: 0,
  };
}

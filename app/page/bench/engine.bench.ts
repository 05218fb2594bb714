// Figures for the learning engine's hot paths (printed, never asserted).
import { bench, describe } from 'vitest';
import { evaluate } from '../src/engine/expressions';
import { chooseParameters } from '../src/engine/parameters';

const params = { v: 72, t: 1.5, m: 3 };
const expression = 'v*t/3.6 + sqrt(m^2 + 16) - max(v, t) % 7';
const asFunction = (p: typeof params) => (p.v * p.t) / 3.6 + Math.sqrt(p.m ** 2 + 16) - (Math.max(p.v, p.t) % 7);
let sink = 0;

describe('evaluate on a cached template expression', () => {
  evaluate(expression, params);
  bench('evaluate (cached parse, tree walk)', () => {
    sink += evaluate(expression, params);
  });
  bench('same expression as a plain function', () => {
    sink += asFunction(params);
  });
});

describe('chooseParameters', () => {
  // About 1 draw in 100 satisfies the condition.
  const picky = { id: 'b', parametri: { a: '1..100', b: '1..100' }, conditie: 'a == b && a > 0' };
  const easy = { id: 'b', parametri: { a: '1..100', b: '1..100' } };
  let seed = 1;
  bench('condition rejecting most draws', () => {
    try {
      sink += chooseParameters(picky, seed++).a;
    } catch {
      // 500 rejected tries: part of what is being measured.
    }
  });
  bench('no condition', () => {
    sink += chooseParameters(easy, seed++).a;
  });
});

export { sink };

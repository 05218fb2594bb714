// The preview's stand-ins for the host's compact attempt answers, made from the attempts kept in
// the browser: the same shapes the host writes.
import type { Incercare } from '../records';
import type { IstoricIncercari, RezumatSet } from '../records/attempt-history';

/** Indexes for repeated values, in order of first appearance. */
function interner<T>(key: (value: T) => string = String) {
  const indexes = new Map<string, number>();
  const values: T[] = [];
  return {
    values,
    index(value: T): number {
      const k = key(value);
      let i = indexes.get(k);
      if (i === undefined) {
        i = values.length;
        indexes.set(k, i);
        values.push(value);
      }
      return i;
    },
  };
}

/** The time of a stamp of the store's fixed form (2026-03-09T14:05:12.345Z), else null. */
function fixedFormTime(moment: string): number | null {
  if (!/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/.test(moment)) return null;
  const time = Date.parse(moment);
  return Number.isNaN(time) || new Date(time).toISOString() !== moment ? null : time;
}

/** Every attempt in the compact columns of `istoric_incercari`. */
export function historyColumns(attempts: readonly Incercare[]): IstoricIncercari {
  const notions = interner<string>();
  const groups = interner<[string, number[]]>((g) => JSON.stringify(g));
  const mistakes = interner<string>();
  const history: IstoricIncercari = {
    notiuni: notions.values,
    grupuri: groups.values,
    greseli: mistakes.values,
    cod: [],
    greseala: [],
    timp: [],
    moment: [],
    momente: [],
  };
  let previous = 0;
  attempts.forEach((a, i) => {
    const group = groups.index([a.set_id, a.notiuni.map((n) => notions.index(n))]);
    history.cod.push(group * 8 + (a.corect ? 4 : 0) + (a.indicii === 0 ? 2 : 0) + (a.a_vazut_rezolvarea ? 1 : 0));
    history.greseala.push(a.greseala === null || a.greseala === undefined ? 0 : mistakes.index(a.greseala) + 1);
    history.timp.push(a.timp_ms);
    const time = fixedFormTime(a.moment);
    if (time === null) {
      history.moment.push(0);
      history.momente.push([i, a.moment]);
    } else {
      history.moment.push(time - previous);
      previous = time;
    }
  });
  return history;
}

/** What `rezumat_set` answers for the set's attempts. */
export function setResults(attempts: readonly Incercare[], setId: string): RezumatSet {
  const right = new Map<string, boolean>();
  let incercari = false;
  for (const a of attempts) {
    if (a.set_id !== setId) continue;
    incercari = true;
    if (a.corect) right.set(a.exercitiu_id, right.get(a.exercitiu_id) === true || !a.a_vazut_rezolvarea);
  }
  const ids = (passed: boolean) => [...right].filter(([, p]) => p === passed).map(([id]) => id);
  return { incercari, trecute: ids(true), dupa_rezolvare: ids(false) };
}

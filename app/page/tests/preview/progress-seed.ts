// A few days of answers on the development course's motion chapter, shared by the browser flows.
import { FIXED_TIME } from './ui-harness.ts';

const DAY_MS = 86_400_000;

function attempt(notion: string, day: number, options: { ms?: number; corect?: boolean; greseala?: string } = {}) {
  return {
    set_id: '02-miscarea/viteza',
    exercitiu_id: `e-${notion}-${day}`,
    notiuni: [notion],
    nivel: 'usor',
    parametri: '{}',
    raspuns: '',
    corect: options.corect ?? true,
    timp_ms: options.ms ?? 10_000,
    indicii: 0,
    a_vazut_rezolvarea: false,
    greseala: options.greseala ?? null,
    // Days before the fixed clock (9 March), at the same hour.
    moment: new Date(FIXED_TIME - day * DAY_MS).toISOString(),
  };
}

/**
 * "Viteza medie" known on 4 March after four clean answers (20, 15, 12 and 9 s), so due on the
 * 5th; "viteza" weak: one clean answer of 14 s, four unit mistakes and one wrong value.
 */
export function seededAttempts() {
  return [
    attempt('viteza-medie', 8, { ms: 20_000 }),
    attempt('viteza-medie', 7, { ms: 15_000 }),
    attempt('viteza-medie', 6, { ms: 12_000 }),
    attempt('viteza-medie', 5, { ms: 9_000 }),
    attempt('viteza', 4, { corect: false, greseala: 'unitate' }),
    attempt('viteza', 4, { ms: 14_000 }),
    attempt('viteza', 3, { corect: false, greseala: 'unitate' }),
    attempt('viteza', 3, { corect: false, greseala: 'unitate' }),
    attempt('viteza', 2, { corect: false, greseala: 'unitate' }),
    attempt('viteza', 2, { corect: false, greseala: 'valoare' }),
  ];
}

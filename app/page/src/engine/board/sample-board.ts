// A full board of every kind of element, the same each time: for comparing paints and timing them.
import type { BoardElement, PressurePoint } from './elements';

const COLOURS = ['#1c2733', '#1d5fa6', '#d62f2f', '#0f8f63'];
const KINDS = ['creion', 'creion', 'creion', 'marcator', 'linie', 'vector', 'dreptunghi', 'cerc', 'text'] as const;

/** `count` elements spread over a 3000 × 2000 sheet; one in a hundred is a graph. */
export function mixedBoard(count: number): BoardElement[] {
  let seed = 12345;
  const random = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
  const list: BoardElement[] = [];
  for (let i = 0; i < count; i++) {
    const x = Math.round(random() * 3000 - 500);
    const y = Math.round(random() * 2000 - 300);
    const culoare = COLOURS[i % COLOURS.length];
    const grosime = [2, 4, 8][i % 3];
    if (i % 100 === 99) {
      list.push({
        tip: 'grafic',
        culoare,
        poz: [x, y],
        latime: 420,
        inaltime: 280,
        nume: 'x',
        variabila: 't',
        expr: `${(i % 7) - 3}*t+${i % 11}`,
        xmin: 0,
        xmax: 10,
        puncte: [3, 7],
      });
      continue;
    }
    const tip = KINDS[i % KINDS.length];
    if (tip === 'creion' || tip === 'marcator') {
      const puncte: PressurePoint[] = [];
      for (let k = 0; k < 24; k++)
        puncte.push([x + k * 4 + Math.round(random() * 6), y + Math.round(Math.sin(k / 3) * 20), 0.2 + (k % 5) * 0.15]);
      list.push({ tip, culoare, grosime, puncte });
    } else if (tip === 'text') {
      list.push({ tip, culoare, marime: 22, poz: [x, y], text: `F = m · a (${i})` });
    } else {
      list.push({
        tip,
        culoare,
        grosime,
        a: [x, y],
        b: [x + Math.round(random() * 160 - 80), y + Math.round(random() * 120 - 60)],
      });
    }
  }
  return list;
}

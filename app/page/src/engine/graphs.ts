// Functions typed on the board ("x(t) = 5t + 20"): reading, sampling and framing in a box.
import { niceTicks, roundTo10, type AxisTicks, type Point } from './charts';
import { evaluate, freeVariables } from './expressions';

export interface FunctionDef {
  nume: string;
  variabila: string;
  /** Right-hand side with explicit multiplications. */
  expr: string;
}

export class FunctionFormatError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'FunctionFormatError';
  }
}

const LEFT_SIDE = /^([A-Za-z][A-Za-z0-9_]*)(?:\s*\(\s*([A-Za-z])\s*\))?$/;

/** "5t" → "5*t", "2(t+1)" → "2*(t+1)", "(t+1)(t-1)" → "(t+1)*(t-1)"; "sin(30)" stays. */
export function explicitMultiplication(expression: string): string {
  return expression.replace(/([\d)])\s*(?=[A-Za-z(])/g, '$1*').replace(/\)\s*(?=\d)/g, ')*');
}

const ARGUMENT_SEPARATOR_MESSAGE = 'Scrie argumentele funcției despărțite prin „;”, de exemplu max(1; 2).';

/**
 * Inside a function's parentheses the pupil separates arguments with ";", since "," is his decimal
 * comma; they become the "," of the expression language. A comma left there (not between the digits
 * of one number, which the caller has already read as a decimal point) is refused, so that
 * "max(1, 2)" is never read as something else.
 */
function argumentSeparators(expression: string): string {
  const calls: boolean[] = [];
  let result = '';
  for (let i = 0; i < expression.length; i++) {
    const character = expression[i];
    const inCall = calls.length > 0 && calls[calls.length - 1];
    if (character === '(') calls.push(/[A-Za-z_][A-Za-z0-9_]*\s*$/.test(result));
    else if (character === ')') calls.pop();
    else if (character === ',' && inCall) throw new FunctionFormatError(ARGUMENT_SEPARATOR_MESSAGE);
    result += character === ';' && inCall ? ',' : character;
  }
  return result;
}

export function parseFunction(text: string): FunctionDef {
  const sides = text.replace(/(?<=\d),(?=\d)/g, '.').split('=');
  const left = sides[0].trim();
  const right = sides.length > 1 ? sides[1].trim() : '';
  if (right === '') throw new FunctionFormatError('Scrie funcția așa: x(t) = 5t + 20');
  const named = LEFT_SIDE.exec(left);
  if (!named) throw new FunctionFormatError(`Partea din stânga trebuie să fie de forma x(t), nu „${left}”.`);
  const expr = explicitMultiplication(argumentSeparators(right));
  const used = freeVariables(expr);
  const variabila = named[2] ?? (used.length === 1 ? used[0] : 'x');
  const others = used.filter((name) => name !== variabila);
  if (others.length > 0) {
    const names = others.join('”, „');
    throw new FunctionFormatError(`Funcția folosește „${names}”, dar variabila e „${variabila}”.`);
  }
  // Unknown functions and other evaluation faults surface now, not while drawing.
  evaluate(expr, { [variabila]: 1 });
  return { nume: named[1], variabila, expr };
}

/** Evenly spaced samples; points without a finite value are left out. */
export function sampleFunction(expression: string, variable: string, a: number, b: number, count = 200): Point[] {
  const points: Point[] = [];
  for (let i = 0; i < count; i++) {
    const x = roundTo10(count > 1 ? a + ((b - a) * i) / (count - 1) : a);
    const y = evaluate(expression, { [variable]: x });
    if (Number.isFinite(y)) points.push([x, y]);
  }
  return points;
}

export interface GraphElement {
  expr: string;
  variabila: string;
  xmin: number;
  xmax: number;
  /** Top-left corner [x, y] in board units. */
  poz: Point;
  latime: number;
  inaltime: number;
}

export const GRAPH_MARGINS = { st: 44, dr: 22, sus: 22, jos: 30 } as const;

export interface GraphFrame {
  puncte: Point[];
  xTicks: AxisTicks;
  yTicks: AxisTicks;
  x0: number;
  y0: number;
  px: (x: number) => number;
  py: (y: number) => number;
  st: number;
  dr: number;
  sus: number;
  jos: number;
}

export function frameGraph(element: GraphElement): GraphFrame {
  const { st, dr, sus, jos } = GRAPH_MARGINS;
  const puncte = sampleFunction(element.expr, element.variabila, element.xmin, element.xmax, 160);
  let low = 0;
  let high = 1;
  for (const [, y] of puncte) {
    if (y < low) low = y;
    if (y > high) high = y;
  }
  const xTicks = niceTicks(Math.min(0, element.xmin), Math.max(element.xmax, 1e-9));
  const yTicks = niceTicks(low, high);
  const x0 = xTicks.valori[0];
  const y0 = yTicks.valori[0];
  const [left, top] = element.poz;
  const px = (x: number) => left + st + ((x - x0) / (xTicks.max - x0)) * (element.latime - st - dr);
  const py = (y: number) =>
    top + element.inaltime - jos - ((y - y0) / (yTicks.max - y0)) * (element.inaltime - sus - jos);
  return { puncte, xTicks, yTicks, x0, y0, px, py, st, dr, sus, jos };
}

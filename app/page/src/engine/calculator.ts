// The board calculator's arithmetic: the pupil's line made readable by the evaluator, its value and its result text.
import { evaluateNode, parseExpression } from './expressions';

const SIGNS: ReadonlyArray<readonly [RegExp, string]> = [
  [/[×·]/g, '*'],
  [/[÷:]/g, '/'],
  [/−/g, '-'],
  [/,/g, '.'],
  [/π/g, 'pi'],
  [/²/g, '^2'],
  [/√/g, 'sqrt'],
];

/** A digit that ends a number and an "e" that starts its exponent: 1.5e+21 stays one number. */
const EXPONENT_AHEAD = /^e[+-]?\d/i;
/** The name just before a position, so the 0 of a name such as "log10" is not read as a number. */
const NAME_BEHIND = /[A-Za-z_][A-Za-z0-9_]*$/;

function impliedMultiplication(text: string): string {
  const withCalls = text.replace(/([\d)])\s*(?=[A-Za-z(])/g, (match: string, last: string, offset: number) => {
    if (last === ')') return ')*';
    const before = text.slice(0, offset + 1);
    if (NAME_BEHIND.test(before) || EXPONENT_AHEAD.test(text.slice(offset + match.length))) return match;
    return `${last}*`;
  });
  return withCalls.replace(/\)\s*(?=\d)/g, ')*');
}

function closeParentheses(text: string): string {
  let open = 0;
  for (const character of text) {
    if (character === '(') open++;
    else if (character === ')' && open > 0) open--;
  }
  return text + ')'.repeat(open);
}

/** The calculator's line in the evaluator's language: "2π√(9" → "2*pi*sqrt(9)". */
export function normaliseCalculation(line: string): string {
  const plain = SIGNS.reduce((text, [sign, replacement]) => text.replace(sign, replacement), line);
  return closeParentheses(impliedMultiplication(plain));
}

/** The value of the line, or null when it is blank, cannot be read or is not a finite number. */
export function calculate(line: string): number | null {
  if (line.trim() === '') return null;
  try {
    // Parsed afresh each time: the typed lines are one-off texts, not worth keeping in the cache.
    const value = evaluateNode(parseExpression(normaliseCalculation(line)));
    return Number.isFinite(value) ? value : null;
  } catch {
    return null;
  }
}

/** JavaScript's exponent form "1.5e+21" in the pupil's notation "1,5 · 10^21". */
function withDecimalComma(text: string): string {
  return text.replace('.', ',');
}

/** Ten significant digits, no negative zero, a decimal comma and "· 10^n" for an exponent. */
export function formatCalculatorResult(value: number): string {
  const rounded = Number(value.toPrecision(10));
  const text = String(rounded === 0 ? 0 : rounded);
  const [mantissa, exponent] = text.split('e');
  const shown = withDecimalComma(mantissa);
  return exponent === undefined ? shown : `${shown} · 10^${Number(exponent)}`;
}

/**
 * What "=" leaves on the line: the result as shown, or, when that needs a power of ten, every digit
 * of the value ("1,2089258196146292e+24"), which the calculator reads back unchanged.
 */
export function calculatorLineAfterEquals(value: number): string {
  const shown = formatCalculatorResult(value);
  return shown.includes('10^') ? withDecimalComma(String(value)) : shown;
}

/** Sizes in pixels of the sheet the panel floats on, and of the panel itself. */
export interface PanelRoom {
  sheetWidth: number;
  sheetHeight: number;
  panelWidth: number;
  panelHeight: number;
}

/** The gap kept between the dragged panel and the sheet's far edges. */
const PANEL_EDGE_GAP = 24;

/**
 * The panel's offset from its place in the sheet's top-right corner, kept inside the sheet: it
 * moves left and down only, by at most the room the sheet leaves.
 */
export function clampPanelOffset(dx: number, dy: number, room: PanelRoom): [number, number] {
  const left = Math.max(0, room.sheetWidth - room.panelWidth - PANEL_EDGE_GAP);
  const down = Math.max(0, room.sheetHeight - room.panelHeight - PANEL_EDGE_GAP);
  // Adding 0 turns a -0 into 0.
  return [Math.min(0, Math.max(-left, dx)) + 0, Math.max(0, Math.min(down, dy))];
}

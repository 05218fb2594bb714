// Computed values inside exercise texts: "[[ v*t ]]" prints the value practically exactly,
// "[[= v*t/3.6 ]]" prints it rounded to the exercise's decimals.
import { evaluate, type Params } from './expressions';
import { formatNumber } from './number-format';

const TEMPLATE = /\[\[\s*(=?)\s*([^\]]*?)\s*\]\]/g;
const EXACT_DECIMALS = 10;

/** Replaces every template; evaluation errors are not caught and reach the caller. */
export function fillTemplates(text: string, params: Params, decimals = 2): string {
  return text.replace(TEMPLATE, (_template, rounded: string, expression: string) =>
    formatNumber(evaluate(expression, params), rounded ? decimals : EXACT_DECIMALS),
  );
}

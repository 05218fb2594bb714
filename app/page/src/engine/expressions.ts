// The small expression language of exercise answers, conditions, givens and templates.

/** Parameter values by name. */
export type Params = Readonly<Record<string, number>>;

export type BinaryOperator = '||' | '&&' | '==' | '!=' | '<' | '>' | '<=' | '>=' | '+' | '-' | '*' | '/' | '%' | '^';

export type ExprNode =
  | { readonly kind: 'number'; readonly value: number }
  | { readonly kind: 'variable'; readonly name: string }
  | { readonly kind: 'negation'; readonly operand: ExprNode }
  | { readonly kind: 'call'; readonly name: string; readonly args: readonly ExprNode[] }
  | { readonly kind: 'binary'; readonly operator: BinaryOperator; readonly left: ExprNode; readonly right: ExprNode };

/** Every failure of parsing or evaluating carries one Romanian message. */
export class ExpressionError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'ExpressionError';
  }
}

const RADIANS_PER_DEGREE = Math.PI / 180;

/** Functions take surplus arguments without complaint; a missing one gives NaN. */
export const FUNCTIONS: Readonly<Record<string, (...args: number[]) => number>> = Object.freeze({
  sqrt: (x: number) => Math.sqrt(x),
  abs: (x: number) => Math.abs(x),
  // Math.round takes halves toward +∞: round(2.5) = 3, round(-2.5) = -2.
  round: (x: number) => Math.round(x),
  floor: (x: number) => Math.floor(x),
  ceil: (x: number) => Math.ceil(x),
  min: (...xs: number[]) => Math.min(...xs),
  max: (...xs: number[]) => Math.max(...xs),
  // School trigonometry is in degrees.
  sin: (x: number) => Math.sin(x * RADIANS_PER_DEGREE),
  cos: (x: number) => Math.cos(x * RADIANS_PER_DEGREE),
  tan: (x: number) => Math.tan(x * RADIANS_PER_DEGREE),
});

export const CONSTANTS: Readonly<Record<string, number>> = Object.freeze({ pi: Math.PI });

/** Parsed expressions by text; only successful parses are kept. */
export const ExprCache = new Map<string, ExprNode>();

/** |a − b| ≤ 10^-9 × max(1, |a|, |b|): the tolerance of comparisons inside expressions. */
export function approxEqual(a: number, b: number): boolean {
  return Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(a), Math.abs(b));
}

// ---- tokens ----

type TokenKind = 'number' | 'name' | 'operator';

interface Token {
  readonly kind: TokenKind;
  readonly text: string;
  /** 0-based offset of the token in the expression. */
  readonly start: number;
}

const NUMBER = /(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:e[+-]?[0-9]+)?/y;
const NAME = /[A-Za-z_][A-Za-z0-9_]*/y;
const TWO_CHARACTER_OPERATORS = new Set(['==', '!=', '<=', '>=', '&&', '||']);
const ONE_CHARACTER_OPERATORS = new Set(['-', '+', '*', '/', '%', '^', '(', ')', ',', '<', '>']);
const WHITE_SPACE = /\s+/y;

function quoteExpression(text: string): string {
  return `în „${text}”.`;
}

function tokenize(text: string): Token[] {
  const tokens: Token[] = [];
  let position = 0;
  while (position < text.length) {
    const resumedAt = position;
    WHITE_SPACE.lastIndex = position;
    if (WHITE_SPACE.test(text)) position = WHITE_SPACE.lastIndex;
    if (position >= text.length) break;
    const token = readToken(text, position);
    if (!token) {
      throw new ExpressionError(`Caracter neașteptat la poziția ${resumedAt + 1} ${quoteExpression(text)}`);
    }
    tokens.push(token);
    position += token.text.length;
  }
  return tokens;
}

function readToken(text: string, start: number): Token | undefined {
  for (const [kind, pattern] of [
    ['number', NUMBER],
    ['name', NAME],
  ] as const) {
    pattern.lastIndex = start;
    const match = pattern.exec(text);
    if (match) return { kind, text: match[0], start };
  }
  const two = text.slice(start, start + 2);
  if (TWO_CHARACTER_OPERATORS.has(two)) return { kind: 'operator', text: two, start };
  const one = text[start];
  if (ONE_CHARACTER_OPERATORS.has(one)) return { kind: 'operator', text: one, start };
  return undefined;
}

// ---- parser: one function per precedence level, loosest first ----

const BINARY_LEVELS: ReadonlyArray<ReadonlySet<string>> = [
  new Set(['||']),
  new Set(['&&']),
  new Set(['==', '!=']),
  new Set(['<', '>', '<=', '>=']),
  new Set(['+', '-']),
  new Set(['*', '/', '%']),
];

class Parser {
  private index = 0;

  constructor(
    private readonly text: string,
    private readonly tokens: readonly Token[],
  ) {}

  parse(): ExprNode {
    const node = this.binary(0);
    const leftover = this.peek();
    if (leftover) this.fail(`Simbol neașteptat „${leftover.text}”`);
    return node;
  }

  private peek(): Token | undefined {
    return this.tokens[this.index];
  }

  private isOperator(text: string): boolean {
    const token = this.peek();
    return token !== undefined && token.kind === 'operator' && token.text === text;
  }

  /** Raises "{what} la poziția {p} …" at the current token, or just past the end of the text. */
  private fail(what: string): never {
    const position = (this.peek()?.start ?? this.text.length) + 1;
    throw new ExpressionError(`${what} la poziția ${position} ${quoteExpression(this.text)}`);
  }

  private binary(level: number): ExprNode {
    if (level === BINARY_LEVELS.length) return this.unary();
    let left = this.binary(level + 1);
    for (;;) {
      const token = this.peek();
      if (!token || token.kind !== 'operator' || !BINARY_LEVELS[level].has(token.text)) return left;
      this.index++;
      const right = this.binary(level + 1);
      left = { kind: 'binary', operator: token.text as BinaryOperator, left, right };
    }
  }

  private unary(): ExprNode {
    if (this.isOperator('-')) {
      this.index++;
      return { kind: 'negation', operand: this.unary() };
    }
    if (this.isOperator('+')) {
      this.index++;
      return this.unary();
    }
    return this.power();
  }

  private power(): ExprNode {
    const base = this.operand();
    if (!this.isOperator('^')) return base;
    this.index++;
    // Right-associative, and the exponent may carry its own sign: 2^-1, 2^3^2.
    return { kind: 'binary', operator: '^', left: base, right: this.unary() };
  }

  private operand(): ExprNode {
    const token = this.peek();
    if (!token) this.fail('Expresia s-a terminat prea devreme');
    if (token.kind === 'number') {
      this.index++;
      return { kind: 'number', value: Number(token.text) };
    }
    if (token.kind === 'name') {
      this.index++;
      if (!this.isOperator('(')) return { kind: 'variable', name: token.text };
      this.index++;
      const args = this.argumentList();
      if (!Object.hasOwn(FUNCTIONS, token.text)) this.fail(`Funcție necunoscută „${token.text}”`);
      return { kind: 'call', name: token.text, args };
    }
    if (token.text === '(') {
      this.index++;
      const inner = this.binary(0);
      if (!this.isOperator(')')) this.fail('Lipsește „)”');
      this.index++;
      return inner;
    }
    return this.fail(`Simbol neașteptat „${token.text}”`);
  }

  private argumentList(): ExprNode[] {
    const args: ExprNode[] = [];
    if (this.isOperator(')')) {
      this.index++;
      return args;
    }
    for (;;) {
      args.push(this.binary(0));
      if (this.isOperator(',')) {
        this.index++;
        continue;
      }
      if (!this.isOperator(')')) this.fail('Lipsește „)” după argumente');
      this.index++;
      return args;
    }
  }
}

/** Parses without touching the cache (for one-off texts such as a pupil's answer). */
export function parseExpression(text: string): ExprNode {
  if (typeof text !== 'string') {
    throw new ExpressionError(`Expresia trebuie scrisă ca text, nu „${JSON.stringify(text) ?? String(text)}”.`);
  }
  return new Parser(text, tokenize(text)).parse();
}

function parseCached(text: string): ExprNode {
  let node = ExprCache.get(text);
  if (!node) {
    node = parseExpression(text);
    ExprCache.set(text, node);
  }
  return node;
}

// ---- evaluation ----

const truth = (holds: boolean): number => (holds ? 1 : 0);
// NaN counts as false, as it does for a parameter condition.
const isTrue = (x: number): boolean => x !== 0 && !Number.isNaN(x);

function applyBinary(operator: BinaryOperator, a: number, b: number): number {
  switch (operator) {
    case '||':
      return truth(isTrue(a) || isTrue(b));
    case '&&':
      return truth(isTrue(a) && isTrue(b));
    case '==':
      return truth(approxEqual(a, b));
    case '!=':
      return truth(!approxEqual(a, b));
    case '<':
      return truth(a < b && !approxEqual(a, b));
    case '<=':
      return truth(a < b || approxEqual(a, b));
    case '>':
      return truth(a > b && !approxEqual(a, b));
    case '>=':
      return truth(a > b || approxEqual(a, b));
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      return a / b;
    case '%':
      return a % b;
    case '^':
      return a ** b;
  }
}

export function evaluateNode(node: ExprNode, params: Params = {}): number {
  switch (node.kind) {
    case 'number':
      return node.value;
    case 'variable':
      if (Object.hasOwn(params, node.name)) return params[node.name];
      if (Object.hasOwn(CONSTANTS, node.name)) return CONSTANTS[node.name];
      throw new ExpressionError(`Variabilă necunoscută „${node.name}”.`);
    case 'negation':
      return -evaluateNode(node.operand, params);
    case 'call':
      return FUNCTIONS[node.name](...node.args.map((arg) => evaluateNode(arg, params)));
    case 'binary':
      // Both operands are always evaluated, so an unknown name fails even behind && and ||.
      return applyBinary(node.operator, evaluateNode(node.left, params), evaluateNode(node.right, params));
  }
}

/** The value of an expression text; raises ExpressionError with a Romanian message. */
export function evaluate(text: string, params: Params = {}): number {
  return evaluateNode(parseCached(text), params);
}

/** Variable names in order of first appearance, each once, without `pi`. */
export function freeVariables(text: string): string[] {
  const names: string[] = [];
  const walk = (node: ExprNode): void => {
    switch (node.kind) {
      case 'variable':
        if (node.name !== 'pi' && !names.includes(node.name)) names.push(node.name);
        return;
      case 'negation':
        return walk(node.operand);
      case 'call':
        return node.args.forEach(walk);
      case 'binary':
        walk(node.left);
        return walk(node.right);
      case 'number':
        return;
    }
  };
  walk(parseCached(text));
  return names;
}

// Control characters hidden in texts. In JSON a single backslash before t, f, b, r or n is an
// escape, so "\text", "\frac", "\beta", "\rho" and "\neq" lose their backslash to a control character.

const NAMES: Readonly<Record<number, string>> = {
  8: 'backspace (\\b)',
  9: 'tab (\\t)',
  12: 'form feed (\\f)',
  13: 'retur de car (\\r)',
};

const charName = (code: number): string => NAMES[code] ?? `U+${code.toString(16).toUpperCase().padStart(4, '0')}`;

/** Where a text holds a control character, as "caracterul … după „…”", or nothing. */
export function controlCharacterIn(text: string, allowTabs = false): string | undefined {
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    const before = `după „${text.slice(Math.max(0, i - 12), i)}”`;
    if (code === 10) {
      // A line feed is a line break, unless it cuts an inline formula right before a letter: "\neq".
      const lineStart = text.lastIndexOf('\n', i - 1) + 1;
      const dollars = (text.slice(lineStart, i).match(/\$/g) ?? []).length;
      if (dollars % 2 === 1 && /[a-z]/.test(text[i + 1] ?? ''))
        return `un rând nou în mijlocul unei formule ${before} (\\n)`;
      continue;
    }
    if (code === 9 && allowTabs) continue;
    if (code < 32 || code === 127) return `caracterul de control ${charName(code)} ${before}`;
  }
  return undefined;
}

/** Every text inside a JSON value, with the path that finds it ("exercitii[3].indicii[0]"). */
export function* textsOf(value: unknown, path = ''): Generator<[string, string]> {
  if (typeof value === 'string') {
    yield [path, value];
  } else if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) yield* textsOf(value[i], `${path}[${i}]`);
  } else if (value !== null && typeof value === 'object') {
    for (const [key, member] of Object.entries(value)) yield* textsOf(member, path ? `${path}.${key}` : key);
  }
}

export const ESCAPE_ADVICE = 'în JSON bara oblică a comenzilor TeX se dublează („\\\\text”, „\\\\frac”).';

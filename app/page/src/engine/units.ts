// Unit texts as written in exercises and by pupils ('km/h', 'm/s²', 'kg·m/s^2') turned into a
// conversion factor towards the coherent SI unit and a dimension vector.

/** Exponents of length, mass, time, temperature and electric current, in this order. */
export type DimensionVector = readonly [number, number, number, number, number];

export interface UnitEntry {
  /** Value of one such unit in the coherent SI unit of its dimension (1000 for km). */
  readonly factor: number;
  readonly dim: DimensionVector;
}

export interface ParsedUnit {
  /** The input without surrounding white space, as typed: what messages quote. */
  readonly text: string;
  readonly factor: number;
  readonly dim: DimensionVector;
}

const LENGTH: DimensionVector = [1, 0, 0, 0, 0];
const TIME: DimensionVector = [0, 0, 1, 0, 0];
const MASS: DimensionVector = [0, 1, 0, 0, 0];
const VOLUME: DimensionVector = [3, 0, 0, 0, 0];
const FORCE: DimensionVector = [1, 1, -2, 0, 0];
const ENERGY: DimensionVector = [2, 1, -2, 0, 0];
const POWER: DimensionVector = [2, 1, -3, 0, 0];
const PRESSURE: DimensionVector = [-1, 1, -2, 0, 0];
const FREQUENCY: DimensionVector = [0, 0, -1, 0, 0];
const TEMPERATURE: DimensionVector = [0, 0, 0, 1, 0];
const CURRENT: DimensionVector = [0, 0, 0, 0, 1];
const CHARGE: DimensionVector = [0, 0, 1, 0, 1];
const VOLTAGE: DimensionVector = [2, 1, -3, 0, -1];
const RESISTANCE: DimensionVector = [2, 1, -3, 0, -2];
const MAGNETIC_FIELD: DimensionVector = [0, 1, -2, 0, -1];
const OPTICAL_POWER: DimensionVector = [-1, 0, 0, 0, 0];
const PURE_NUMBER: DimensionVector = [0, 0, 0, 0, 0];

const unitRows: ReadonlyArray<readonly [string, number, DimensionVector]> = [
  ['m', 1, LENGTH],
  ['km', 1000, LENGTH],
  ['dm', 0.1, LENGTH],
  ['cm', 0.01, LENGTH],
  ['mm', 0.001, LENGTH],
  ['s', 1, TIME],
  ['ms', 0.001, TIME],
  ['min', 60, TIME],
  ['h', 3600, TIME],
  ['kg', 1, MASS],
  ['g', 0.001, MASS],
  ['mg', 0.000001, MASS],
  ['t', 1000, MASS],
  ['l', 0.001, VOLUME],
  ['L', 0.001, VOLUME],
  ['ml', 0.000001, VOLUME],
  ['mL', 0.000001, VOLUME],
  ['N', 1, FORCE],
  ['J', 1, ENERGY],
  ['W', 1, POWER],
  ['Pa', 1, PRESSURE],
  ['Hz', 1, FREQUENCY],
  ['K', 1, TEMPERATURE],
  ['\u00b0C', 1, TEMPERATURE],
  ['mN', 0.001, FORCE],
  ['kN', 1000, FORCE],
  ['mJ', 0.001, ENERGY],
  ['kJ', 1000, ENERGY],
  ['MJ', 1000000, ENERGY],
  ['Wh', 3600, ENERGY],
  ['kWh', 3600000, ENERGY],
  ['mW', 0.001, POWER],
  ['kW', 1000, POWER],
  ['MW', 1000000, POWER],
  ['hPa', 100, PRESSURE],
  ['kPa', 1000, PRESSURE],
  ['MPa', 1000000, PRESSURE],
  ['kHz', 1000, FREQUENCY],
  ['MHz', 1000000, FREQUENCY],
  ['A', 1, CURRENT],
  ['mA', 0.001, CURRENT],
  ['C', 1, CHARGE],
  ['mC', 0.001, CHARGE],
  ['\u00b5C', 0.000001, CHARGE],
  ['nC', 0.000000001, CHARGE],
  ['V', 1, VOLTAGE],
  ['mV', 0.001, VOLTAGE],
  ['kV', 1000, VOLTAGE],
  ['\u03a9', 1, RESISTANCE],
  ['k\u03a9', 1000, RESISTANCE],
  ['M\u03a9', 1000000, RESISTANCE],
  ['ohm', 1, RESISTANCE],
  ['T', 1, MAGNETIC_FIELD],
  ['mT', 0.001, MAGNETIC_FIELD],
  ['\u03b4', 1, OPTICAL_POWER],
];

/** Every unit symbol the system knows; no prefix decomposition ('cm' exists, 'µm' does not). */
export const UnitTable: ReadonlyMap<string, UnitEntry> = new Map(
  unitRows.map(([symbol, factor, dim]) => [symbol, { factor, dim }]),
);

/** Names of dimensions for feedback; each carries its article ("măsoară o lungime"). */
export const DimensionDescriptions: ReadonlyArray<{ readonly dim: DimensionVector; readonly text: string }> = [
  { dim: LENGTH, text: 'o lungime' },
  { dim: TIME, text: 'un timp' },
  { dim: MASS, text: 'o masă' },
  { dim: [1, 0, -1, 0, 0], text: 'o viteză' },
  { dim: [1, 0, -2, 0, 0], text: 'o accelerație' },
  { dim: FORCE, text: 'o forță' },
  { dim: VOLUME, text: 'un volum' },
  { dim: [2, 0, 0, 0, 0], text: 'o arie' },
  { dim: [-3, 1, 0, 0, 0], text: 'o densitate' },
  { dim: ENERGY, text: 'o energie' },
  { dim: POWER, text: 'o putere' },
  { dim: PRESSURE, text: 'o presiune' },
  { dim: FREQUENCY, text: 'o frecvență' },
  { dim: TEMPERATURE, text: 'o temperatură' },
  { dim: CURRENT, text: 'o intensitate a curentului' },
  { dim: CHARGE, text: 'o sarcină electrică' },
  { dim: VOLTAGE, text: 'o tensiune' },
  { dim: RESISTANCE, text: 'o rezistență' },
  { dim: MAGNETIC_FIELD, text: 'o inducție magnetică' },
  { dim: OPTICAL_POWER, text: 'o convergență' },
  { dim: PURE_NUMBER, text: 'un număr fără unitate' },
];

const OTHER_QUANTITY = 'altă mărime';

const FACTOR_PATTERN = /^([A-Za-z\u03a9\u00b5\u03b4\u00b0]+)(?:\^(-?[0-9]+))?$/;

// Table factors have at most 7 significant digits, so products of their powers are short decimals;
// rounding to 15 digits removes binary noise and makes 'dm^3' exactly as large as 'L'.
const decimalClean = (x: number): number => (Number.isFinite(x) && x !== 0 ? Number(x.toPrecision(15)) : x);

/** Reads a unit text; nothing when it is not a unit the system knows. Never throws. */
export function parseUnit(text: string): ParsedUnit | undefined {
  if (typeof text !== 'string') return undefined;
  const trimmed = text.trim();
  const working = trimmed
    .replace(/\u03bc/g, '\u00b5')
    .replace(/\u00b2/g, '^2')
    .replace(/\u00b3/g, '^3')
    .replace(/\u207b\u00b9/g, '^-1');
  if (working === '') return { text: trimmed, factor: 1, dim: PURE_NUMBER };
  // Numerator and denominator kept apart so that 'km/h' is exactly 1000 ÷ 3600.
  let numerator = 1;
  let denominator = 1;
  const dim = [0, 0, 0, 0, 0];

  // Everything after a slash is in the denominator: there are no parentheses.
  const groups = working.split('/');
  for (let g = 0; g < groups.length; g++) {
    const sign = g === 0 ? 1 : -1;
    const pieces = groups[g].split(/[\u00b7*\s]+/).filter((piece) => piece !== '');
    if (pieces.length === 0) return undefined;
    for (const piece of pieces) {
      const match = FACTOR_PATTERN.exec(piece);
      if (!match) return undefined;
      const entry = UnitTable.get(match[1]);
      if (!entry) return undefined;
      const exponent = sign * (match[2] === undefined ? 1 : Number(match[2]));
      if (exponent === 0) continue;
      if (exponent > 0) numerator *= entry.factor ** exponent;
      else denominator *= entry.factor ** -exponent;
      for (let i = 0; i < 5; i++) dim[i] += entry.dim[i] * exponent;
    }
  }
  const factor = decimalClean(numerator) / decimalClean(denominator);
  return { text: trimmed, factor, dim: dim as unknown as DimensionVector };
}

function sameVector(a: DimensionVector, b: DimensionVector): boolean {
  return a.every((exponent, i) => exponent === b[i]);
}

export function sameDimension(a: ParsedUnit, b: ParsedUnit): boolean {
  return sameVector(a.dim, b.dim);
}

/** x in unit `from` expressed in unit `to`; the caller has checked the dimensions match. */
export function convertValue(x: number, from: { readonly factor: number }, to: { readonly factor: number }): number {
  return (x * from.factor) / to.factor;
}

export function describeDimension(dim: DimensionVector): string {
  return DimensionDescriptions.find((row) => sameVector(row.dim, dim))?.text ?? OTHER_QUANTITY;
}

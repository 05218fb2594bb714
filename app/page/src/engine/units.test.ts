import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { UnitTable, convertValue, describeDimension, parseUnit, sameDimension, type ParsedUnit } from './units';

function unit(text: string): ParsedUnit {
  const parsed = parseUnit(text);
  if (!parsed) throw new Error(`'${text}' did not parse`);
  return parsed;
}

describe('UnitTable', () => {
  it('holds the 55 symbols with the exact code points of µ, Ω, δ and °', () => {
    expect(UnitTable.size).toBe(55);
    for (const symbol of ['\u00b5C', '\u03a9', 'k\u03a9', 'M\u03a9', '\u03b4', '\u00b0C']) {
      expect(UnitTable.has(symbol)).toBe(true);
    }
    expect(UnitTable.has('\u03bcC')).toBe(false);
    expect(UnitTable.get('t')?.factor).toBe(1000);
    expect(describeDimension(UnitTable.get('T')!.dim)).toBe('o inducție magnetică');
  });
});

describe('parseUnit', () => {
  it.each([
    ['', 1, 'un număr fără unitate'],
    ['   ', 1, 'un număr fără unitate'],
    ['km/h', 1000 / 3600, 'o viteză'],
    ['m/s²', 1, 'o accelerație'],
    ['N·m', 1, 'o energie'],
    ['kg/m³', 1, 'o densitate'],
    ['cm²', 0.0001, 'o arie'],
    ['μC', 0.000001, 'o sarcină electrică'],
    ['s⁻¹', 1, 'o frecvență'],
    ['Hz·s', 1, 'un număr fără unitate'],
    ['kg·m', 1, 'altă mărime'],
    ['dm^3', 0.001, 'un volum'],
    ['mm·mm·mm', 0.000000001, 'un volum'],
    ['kg/m·s', 1, 'altă mărime'],
    ['kΩ', 1000, 'o rezistență'],
    ['δ', 1, 'o convergență'],
    ['°C', 1, 'o temperatură'],
    ['kWh', 3600000, 'o energie'],
    ['m^0', 1, 'un număr fără unitate'],
  ])('%j has factor %f and measures %s', (text, factor, description) => {
    const parsed = unit(text);
    expect(parsed.factor).toBe(factor);
    expect(describeDimension(parsed.dim)).toBe(description);
  });

  it('keeps the trimmed text as typed, before normalising the Greek mu', () => {
    expect(unit('  μC ').text).toBe('μC');
    expect(unit(' km/h').text).toBe('km/h');
  });

  it.each(['m/s²', 'm/s^2', 'm·s^-2', 'm s^-2', 'm/s/s', 'm*s^-2', 'm  ·  s^-2'])(
    '%j is the same acceleration as m/s^2',
    (text) => {
      const parsed = unit(text);
      expect(parsed.dim).toEqual([1, 0, -2, 0, 0]);
      expect(parsed.factor).toBe(1);
    },
  );

  it.each(['cm2', '1/s', '/s', 'm/', 'm//s', 'µm', 'Mohm', 's^+1', 's⁻²', 'M', 'KM', 'm^', 'm^-', 'm^2.5', 'ohms'])(
    '%j is not a unit',
    (text) => {
      expect(parseUnit(text)).toBeUndefined();
    },
  );

  it('never throws, whatever the text', () => {
    fc.assert(
      fc.property(fc.string({ unit: 'binary' }), (text) => {
        const parsed = parseUnit(text);
        return parsed === undefined || parsed.dim.length === 5;
      }),
    );
    fc.assert(
      fc.property(
        fc.array(fc.constantFrom('m', 'km', 's', '/', '·', '^', '-', '2', '²', '⁻¹', ' ', 'μ', 'C', '*', 'h')),
        (pieces) => {
          parseUnit(pieces.join(''));
        },
      ),
    );
  });
});

describe('sameDimension and convertValue', () => {
  it.each([
    ['km/h', 'm/s', 72, 20],
    ['m³', 'l', 1, 1000],
    ['dm^3', 'L', 1, 1],
    ['°C', 'K', 20, 20],
    ['kΩ', 'Ω', 1, 1000],
    ['ohm', 'Ω', 3, 3],
    ['s⁻¹', 'Hz', 5, 5],
    ['N·m', 'J', 2, 2],
    ['h', 'min', 1.5, 90],
  ])('%s and %s measure the same: %f %s is %f', (from, to, x, expected) => {
    expect(sameDimension(unit(from), unit(to))).toBe(true);
    expect(convertValue(x, unit(from), unit(to))).toBeCloseTo(expected, 9);
  });

  it.each([
    ['km', 's'],
    ['t', 'T'],
    ['kg·m', 'N'],
    ['m', ''],
  ])('%s and %s measure different things', (a, b) => {
    expect(sameDimension(unit(a), unit(b))).toBe(false);
  });
});

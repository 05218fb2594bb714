import { describe, expect, it } from 'vitest';
import { typesetPowers } from './unit-text';

describe('typesetPowers', () => {
  it.each([
    ['112500 cm^2 = 11,25 m²', '112500 cm² = 11,25 m²'],
    ['2 µC = 2·10^-6 C', '2 µC = 2·10⁻⁶ C'],
    ['1 kg/m^3 = 0,001 g/cm^3', '1 kg/m³ = 0,001 g/cm³'],
    ['5 m·s^−2', '5 m·s⁻²'],
    ['4·10^12 m', '4·10¹² m'],
    ['18 km/h = 5 m/s', '18 km/h = 5 m/s'],
    ['a ^ b', 'a ^ b'],
  ])('%s', (raw, shown) => {
    expect(typesetPowers(raw)).toBe(shown);
  });
});

// Numbers as the pupil reads them: rounded to a number of decimals and written with a decimal comma.

// Beyond this many decimals every double is already exact (the smallest subnormal has 1074).
const MAX_DECIMALS = 1074;

/** The exact value of a finite double as integer × 2^exponent. */
function exactParts(x: number): { mantissa: bigint; exponent: number } {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  const high = view.getUint32(0);
  const biased = (high >>> 20) & 0x7ff;
  const fraction = (BigInt(high & 0xfffff) << 32n) | BigInt(view.getUint32(4));
  return biased === 0
    ? { mantissa: fraction, exponent: -1074 }
    : { mantissa: fraction | (1n << 52n), exponent: biased - 1075 };
}

/**
 * Rounds x to the nearest multiple of 10^-decimals, an exact tie going away from zero. The tie is
 * decided on the stored binary value, so 1.005 (stored just below) rounds down to 1.
 */
export function roundToDecimals(x: number, decimals: number): number {
  if (!Number.isFinite(x) || x === 0) return x;
  const places = Math.min(Math.max(Math.trunc(decimals) || 0, 0), MAX_DECIMALS);
  const { mantissa, exponent } = exactParts(Math.abs(x));
  const scaled = mantissa * 10n ** BigInt(places);
  let rounded: bigint;
  if (exponent >= 0) {
    rounded = scaled << BigInt(exponent);
  } else {
    const divisor = 1n << BigInt(-exponent);
    rounded = scaled / divisor;
    if (2n * (scaled % divisor) >= divisor) rounded += 1n;
  }
  const digits = rounded.toString().padStart(places + 1, '0');
  const text = places === 0 ? digits : `${digits.slice(0, -places)}.${digits.slice(-places)}`;
  const value = Number(text);
  return x < 0 ? -value : value;
}

/**
 * The text shown for a number: rounded to `decimals`, trailing zeros dropped, a decimal comma, no
 * thousands separator, exponent form at or above 10^21 and below 10^-6. Negative zero is "0".
 */
export function formatNumber(x: number, decimals = 2): string {
  if (Number.isNaN(x)) return '–';
  if (!Number.isFinite(x)) return x > 0 ? '∞' : '-∞';
  const rounded = roundToDecimals(x, decimals);
  // String() already gives the shortest text that reads back to the same double.
  return String(rounded === 0 ? 0 : rounded).replace('.', ',');
}

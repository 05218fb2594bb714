// Units and numbers as the checker writes them ("cm^2", "2·10^-6 C"), typeset for reading.
const SUPERSCRIPT: Record<string, string> = {
  '-': '⁻',
  '−': '⁻',
  '+': '⁺',
  '0': '⁰',
  '1': '¹',
  '2': '²',
  '3': '³',
  '4': '⁴',
  '5': '⁵',
  '6': '⁶',
  '7': '⁷',
  '8': '⁸',
  '9': '⁹',
};

/** Every "^n" power (an optional sign, then digits) as superscript characters. */
export function typesetPowers(text: string): string {
  return text.replace(/\^([-−+]?\d+)/g, (_, power: string) => [...power].map((c) => SUPERSCRIPT[c] ?? c).join(''));
}

// The notice shown where a part of the application is still to come.
export const PLACEHOLDER_TEXT = 'Apare în etapa următoare a aplicației.';

export function Placeholder() {
  return <p class="estompat">{PLACEHOLDER_TEXT}</p>;
}

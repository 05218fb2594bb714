// The day/night switch: a checkbox that is on for the dark theme.
export function ThemeSwitch(props: { dark: boolean; marime?: number; onChange: (dark: boolean) => void }) {
  return (
    <label class="comutator-tema" style={{ '--toggle-size': `${props.marime ?? 30}px` }}>
      <input
        type="checkbox"
        role="switch"
        checked={props.dark}
        aria-label="Tema întunecată"
        onChange={(event) => props.onChange(event.currentTarget.checked)}
      />
      <span class="comutator-pista" aria-hidden="true">
        <span class="comutator-buton" />
      </span>
    </label>
  );
}

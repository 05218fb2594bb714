// One region of the page that fails alone: a rendering error replaces only this region.
import { ErrorBoundary, type JSX } from 'solid-js';
import { failureText } from '../access';

export const REGION_ERROR_TEXT = 'A apărut o eroare în această parte a aplicației; restul funcționează în continuare.';

export function RegionErrorBox(props: { children: JSX.Element; fullWindow?: boolean }) {
  return (
    <ErrorBoundary
      fallback={(error: unknown, reset: () => void) => {
        const box = (
          <div class="eroare eroare-regiune" role="alert">
            {`${REGION_ERROR_TEXT}\n\n${failureText(error)}`}
            <div>
              <button type="button" class="buton" onClick={reset}>
                Încearcă din nou
              </button>
            </div>
          </div>
        );
        return props.fullWindow ? <div class="fereastra-plina">{box}</div> : box;
      }}
    >
      {props.children}
    </ErrorBoundary>
  );
}

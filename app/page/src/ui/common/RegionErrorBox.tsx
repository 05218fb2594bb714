// One region of the page that fails alone: a rendering error replaces only this region.
import { ErrorBoundary, type JSX } from 'solid-js';
import { failureText } from '../../access';

export const REGION_ERROR_TEXT = 'A apărut o eroare în această parte a aplicației; restul funcționează în continuare.';

/** `onClose`, for a full-window region: a way out when retrying fails again. */
export function RegionErrorBox(props: { children: JSX.Element; fullWindow?: boolean; onClose?: () => void }) {
  return (
    <ErrorBoundary
      fallback={(error: unknown, reset: () => void) => {
        const box = (
          <div class="eroare eroare-regiune" role="alert">
            {`${REGION_ERROR_TEXT}\n\n${failureText(error)}`}
            <div class="butoane">
              <button type="button" class="buton" onClick={reset}>
                Încearcă din nou
              </button>
              {props.onClose && (
                <button type="button" class="buton" onClick={() => props.onClose?.()}>
                  Închide
                </button>
              )}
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

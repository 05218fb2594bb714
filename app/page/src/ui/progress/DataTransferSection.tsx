// Saving all progress to a file and loading it back, with a confirmation before anything is replaced.
import { Show, createSignal } from 'solid-js';
import { exporta_progres, failureText } from '../../access';
import { closeExercises } from '../../engine/exercise-mode';
import { importProgress } from '../../loaders/progress-snapshot';

interface PendingFile {
  nume: string;
  text: string;
}

/** A failure inside a sentence: without its own final full stop, so none is doubled. */
function clause(message: string): string {
  return message.replace(/\.\s*$/, '');
}

export function DataTransferSection() {
  const [status, setStatus] = createSignal<string | null>(null);
  const [pending, setPending] = createSignal<PendingFile | null>(null);
  const [busy, setBusy] = createSignal(false);
  let chooser: HTMLInputElement | undefined;
  let cancelButton: HTMLButtonElement | undefined;

  const save = async () => {
    setBusy(true);
    try {
      setStatus(`Progresul a fost salvat în: ${await exporta_progres()}`);
    } catch (error) {
      setStatus(`Progresul nu s-a putut salva: ${failureText(error)}`);
    } finally {
      setBusy(false);
    }
  };

  const failed = (error: unknown) =>
    setStatus(`Fișierul nu a putut fi încărcat: ${clause(failureText(error))}. Progresul tău a rămas neschimbat.`);

  const chosen = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Emptied at once, so choosing the same file again is a change again.
    input.value = '';
    if (!file) return;
    try {
      setPending({ nume: file.name, text: await file.text() });
      cancelButton?.focus();
    } catch (error) {
      failed(error);
    }
  };

  const confirm = async () => {
    const file = pending();
    if (!file) return;
    setBusy(true);
    try {
      await importProgress(file.text);
      setStatus(`Progresul din „${file.nume}” a fost încărcat.`);
      // Every view that shows progress reloads on this.
      closeExercises();
    } catch (error) {
      failed(error);
    } finally {
      setPending(null);
      setBusy(false);
    }
  };

  return (
    <div class="transfer-progres">
      <div class="butoane">
        <button type="button" class="buton" disabled={busy()} onClick={save}>
          Salvează într-un fișier
        </button>
        <button type="button" class="buton" disabled={busy()} onClick={() => chooser?.click()}>
          Încarcă din fișier
        </button>
        <input
          ref={chooser}
          type="file"
          accept=".json,application/json"
          hidden
          onChange={(event) => void chosen(event.currentTarget)}
        />
      </div>
      <Show when={pending()}>
        {(file) => (
          <div class="confirmare-import" role="group" aria-labelledby="intrebare-import">
            <p id="intrebare-import">
              Încarci progresul din „{file().nume}”? Progresul de acum va fi înlocuit complet.
            </p>
            <div class="butoane">
              <button type="button" class="buton primar" disabled={busy()} onClick={confirm}>
                Da, înlocuiește progresul
              </button>
              <button type="button" class="buton" disabled={busy()} ref={cancelButton} onClick={() => setPending(null)}>
                Renunță
              </button>
            </div>
          </div>
        )}
      </Show>
      {/* Always present, so a new line is announced. */}
      <p class="linie-stare" role="status">
        {status() ?? ''}
      </p>
    </div>
  );
}

// A lesson chosen from the contents menu takes keyboard focus at its title once it is shown.
let pending = false;

const title = () => document.querySelector<HTMLElement>('.pagina-lectie h1');

/** Asks for the title's focus; the lesson already on screen, chosen again, gets it now. */
export function focusLessonTitle(alreadyShown: boolean): void {
  pending = true;
  if (!alreadyShown) return;
  queueMicrotask(() => {
    const shown = title();
    if (shown) lessonTitleShown(shown);
  });
}

/** Called by the lesson page when its title is in the document. */
export function lessonTitleShown(element: HTMLElement): void {
  if (!pending) return;
  pending = false;
  element.focus();
}

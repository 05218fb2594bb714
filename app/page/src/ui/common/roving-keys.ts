// Choices that act as one group, a radio group or a list of tabs: a single Tab stop (the chosen
// choice, else the first), and the arrow keys, Home and End move to another choice and choose it.

const STEPS: Record<string, number> = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };
const GROUP = '[role="radiogroup"], [role="tablist"]';
const CHOICE = '[role="radio"], [role="tab"]';

/** The tab index of choice `index`: only one choice of the group is a Tab stop (the first when none is chosen, null or -1). */
export function rovingTabIndex(index: number, chosen: number | null): 0 | -1 {
  return (chosen === null || chosen < 0 ? 0 : chosen) === index ? 0 : -1;
}

/** Handles an arrow, Home or End key pressed on choice `index` of `count`. */
export function onRovingKey(event: KeyboardEvent, index: number, count: number, choose: (index: number) => void) {
  let next: number | null = null;
  if (event.key in STEPS) next = (index + STEPS[event.key] + count) % count;
  else if (event.key === 'Home') next = 0;
  else if (event.key === 'End') next = count - 1;
  if (next === null || event.altKey || event.ctrlKey || event.metaKey) return;
  event.preventDefault();
  choose(next);
  const group = (event.currentTarget as HTMLElement).closest(GROUP);
  group?.querySelectorAll<HTMLElement>(CHOICE)[next]?.focus();
}

// The exercise window's polite live region: each announcement is a new element, since
// WebKitGTK signals an added node in an aria-live container but not a changed text.
import { For, createContext, createSignal, useContext, type JSX } from 'solid-js';
import { RichText } from '../common/RichText';

export type Announce = (text: string) => void;

const AnnounceContext = createContext<Announce>(() => undefined);

/** Where a card announces verdicts, hints and solutions; silent outside the window. */
export function useAnnounce(): Announce {
  return useContext(AnnounceContext);
}

/** Holds the live region and lends its announcer to everything inside. */
export function AnnouncementsProvider(props: { children: JSX.Element }) {
  const [items, setItems] = createSignal<{ text: string }[]>([]);
  const announce: Announce = (text) => {
    if (text.trim()) setItems([...items(), { text }]);
  };
  return (
    <AnnounceContext.Provider value={announce}>
      {props.children}
      <div class="anunturi vizibil-doar-cititor" aria-live="polite" aria-relevant="additions" data-testid="anunturi">
        <For each={items()}>{(item) => <RichText text={item.text} />}</For>
      </div>
    </AnnounceContext.Provider>
  );
}

// Polite live regions: each announcement is a new element, since WebKitGTK signals an added node
// in an aria-live container but not a changed text. The exercise window holds one for verdicts,
// hints, solutions and the end of a review or test; the level test's result has its own.
import { For, createContext, createSignal, useContext, type Accessor, type JSX } from 'solid-js';
import { RichText } from '../common/RichText';

export type Announce = (text: string) => void;

/** What was said so far and how to say more. */
export interface Announcer {
  announce: Announce;
  said: Accessor<readonly { text: string }[]>;
}

export function createAnnouncer(): Announcer {
  const [said, setSaid] = createSignal<{ text: string }[]>([]);
  return {
    announce: (text) => {
      if (text.trim()) setSaid([...said(), { text }]);
    },
    said,
  };
}

/** The region itself: never drawn, heard as each element is added. */
export function LiveRegion(props: { announcer: Announcer }) {
  return (
    <div class="anunturi vizibil-doar-cititor" aria-live="polite" aria-relevant="additions" data-testid="anunturi">
      <For each={props.announcer.said()}>{(item) => <RichText text={item.text} />}</For>
    </div>
  );
}

const AnnounceContext = createContext<Announce>(() => undefined);

/** Where a card announces verdicts, hints and solutions; silent outside the window. */
export function useAnnounce(): Announce {
  return useContext(AnnounceContext);
}

/** Holds the live region and lends its announcer to everything inside. */
export function AnnouncementsProvider(props: { children: JSX.Element; announcer?: Announcer }) {
  // The window passes its own announcer when it speaks too; it lives as long as the provider.
  // eslint-disable-next-line solid/reactivity
  const announcer = props.announcer ?? createAnnouncer();
  return (
    <AnnounceContext.Provider value={announcer.announce}>
      {props.children}
      <LiveRegion announcer={announcer} />
    </AnnounceContext.Provider>
  );
}

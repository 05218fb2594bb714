// Course and exercise texts rendered to sanitised HTML (formulas, Markdown).
import { Show } from 'solid-js';
import { renderRichText } from '../../engine/rich-text';

/** Drops one paragraph wrapped around the whole text, so it can sit inside a line or a button. */
export function unwrapParagraph(html: string): string {
  const trimmed = html.trim();
  const match = /^<p>([\s\S]*)<\/p>$/.exec(trimmed);
  if (!match || match[1].includes('<p>')) return trimmed;
  return match[1];
}

export function RichText(props: { text: string; inline?: boolean; class?: string }) {
  const html = () => {
    const rendered = renderRichText(props.text);
    return props.inline ? unwrapParagraph(rendered) : rendered;
  };
  // renderRichText sanitises its output with DOMPurify, so the HTML is safe to insert.
  /* eslint-disable solid/no-innerhtml */
  return (
    <Show when={props.inline} fallback={<div class={props.class ?? 'text-bogat'} innerHTML={html()} />}>
      <span class={props.class} innerHTML={html()} />
    </Show>
  );
  /* eslint-enable solid/no-innerhtml */
}

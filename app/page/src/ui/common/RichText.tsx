// Course and exercise texts rendered to sanitised HTML (formulas, Markdown).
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
  return props.inline ? (
    <span class={props.class} innerHTML={html()} />
  ) : (
    <div class={props.class ?? 'text-bogat'} innerHTML={html()} />
  );
}

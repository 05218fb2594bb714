// Course and exercise texts rendered to sanitised HTML (formulas, Markdown).
import { Show } from 'solid-js';
import { renderRichText, stripParagraph } from '../../engine/rich-text';

export function RichText(props: { text: string; inline?: boolean; class?: string }) {
  const html = () => {
    const rendered = renderRichText(props.text);
    return props.inline ? stripParagraph(rendered) : rendered;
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

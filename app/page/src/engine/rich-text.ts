// Every rich text of the page (lesson blocks, exercise texts, the teacher's replies,
// formulas): TeX between "$$"/"$" through KaTeX, then Markdown through marked, then a
// sanitiser, because teacher replies come from an outside service and the page holds
// the host bridge.
import DOMPurify, { type Config } from 'dompurify';
import katex from 'katex';
import { Marked } from 'marked';

// A private instance: extensions that other code might register globally do not change lesson text.
const markdown = new Marked();

const DISPLAY_MATH = /\$\$([\s\S]+?)\$\$/g;
const INLINE_MATH = /\$([^$\n]+)\$/g;
// Private-use characters that no lesson or reply contains; they hold each formula's
// place while marked runs, so Markdown never rewrites KaTeX's HTML (its SVG paths span
// lines and its TeX annotation keeps characters such as "*" and "_").
const SLOT_OPEN = '\uE000';
const SLOT_CLOSE = '\uE001';
const SLOT = /\uE000(\d+)\uE001/g;

// TeX treats "," as punctuation and puts a space after it; numbers filled into formulas
// carry a decimal comma, so a comma between digits is set as an ordinary symbol.
const DECIMAL_COMMA = /(\d),(?=\d)/g;

// KaTeX splits a letter with a diacritic ("ă", "î", "â") into the base letter under an accent,
// so its MathML spells "m", "a", "˘", "rime" for "mărime". Given as a character code the letter
// stays whole, inside the word of its \text{…}.
const ACCENTED_LETTER = /\p{L}/gu;

function keepLettersWhole(tex: string): string {
  return tex
    .normalize('NFC')
    .replace(ACCENTED_LETTER, (letter) =>
      letter.normalize('NFD') === letter ? letter : `{\\char"${letter.codePointAt(0)!.toString(16)}}`,
    );
}

const ANNOTATION = /(<annotation encoding="application\/x-tex">)[\s\S]*?(<\/annotation>)/;
const VISUAL_COPY = '<span class="katex-html" aria-hidden="true">';

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function renderTex(tex: string, displayMode: boolean): string {
  const source = tex.trim();
  const html = katex.renderToString(keepLettersWhole(source).replace(DECIMAL_COMMA, '$1{,}'), {
    displayMode,
    throwOnError: false,
    // Romanian letters have no glyph in KaTeX's own fonts; the page's font draws them.
    strict: (code: string) => (code === 'symbolNotInFont' ? 'ignore' : 'warn'),
  });
  return (
    html
      // The TeX source as the author wrote it, not the character codes above.
      .replace(ANNOTATION, (_, open: string, close: string) => `${open}${escapeHtml(source)}${close}`)
      // A screen reader reads the MathML. WebKit still puts the text of the aria-hidden visual
      // copy into the paragraph's text (a fraction read denominator first); as an image it
      // becomes one object character that has no accessible of its own.
      .replace(VISUAL_COPY, '<span class="katex-html" aria-hidden="true" role="img">')
  );
}

/** Markdown with mathematics → sanitised HTML. */
export function renderRichText(text: string): string {
  const formulas: string[] = [];
  const hold = (html: string) => `${SLOT_OPEN}${formulas.push(html) - 1}${SLOT_CLOSE}`;
  // Stray slot characters in the input must not pick up a formula.
  const source = text.replace(/[\uE000\uE001]/g, '');
  const withMath = source
    .replace(DISPLAY_MATH, (_, tex: string) => hold(renderTex(tex, true)))
    .replace(INLINE_MATH, (_, tex: string) => hold(renderTex(tex, false)));
  const html = markdown.parse(withMath, { async: false });
  return sanitize(html.replace(SLOT, (_, index: string) => formulas[Number(index)]));
}

/** For a single inline item (an option, a hint): the HTML without its one enclosing paragraph. */
export function stripParagraph(html: string): string {
  const match = /^<p>([\s\S]*)<\/p>\s*$/.exec(html);
  return match && !match[1].includes('<p>') ? match[1] : html;
}

const SANITIZE_CONFIG: Config = {
  USE_PROFILES: { html: true, svg: true, svgFilters: false, mathMl: true },
  // KaTeX wraps its MathML in <semantics> with the TeX source as a text <annotation>.
  ADD_TAGS: ['semantics', 'annotation'],
  // A <style> element would restyle the whole application.
  FORBID_TAGS: ['style'],
  FORBID_ATTR: ['srcset'],
};

let purifier: ReturnType<typeof DOMPurify> | null = null;

/** Media load only from the app itself or from data: URLs (which the sanitiser allows on media only). */
function isOwnSource(src: string): boolean {
  if (/^data:/i.test(src.trim())) return true;
  try {
    // Protocol and host rather than origin: the app's own scheme (kovra://app) has the
    // opaque origin "null", which every other unknown scheme shares.
    const url = new URL(src, document.baseURI);
    return url.protocol === window.location.protocol && url.host === window.location.host;
  } catch {
    return false;
  }
}

function getPurifier(): ReturnType<typeof DOMPurify> {
  if (purifier) return purifier;
  // A private instance, so these hooks do not leak into other uses of DOMPurify.
  const instance = DOMPurify(window);
  instance.addHook('afterSanitizeAttributes', (node) => {
    if (node.nodeName === 'A' && node.hasAttribute('href')) {
      const href = node.getAttribute('href') ?? '';
      if (!href.startsWith('#')) {
        // Links open outside the app: the shell hands new-window navigations to the system browser.
        node.setAttribute('target', '_blank');
        node.setAttribute('rel', 'noopener noreferrer');
      }
    }
    if (node.hasAttribute('src') && !isOwnSource(node.getAttribute('src') ?? '')) node.removeAttribute('src');
    // Outside links belong on <a> only; on an SVG <image> or <use> they would load content.
    if (node.nodeName.toLowerCase() !== 'a') {
      for (const name of ['href', 'xlink:href']) {
        if (node.hasAttribute(name) && !isOwnSource(node.getAttribute(name) ?? '')) node.removeAttribute(name);
      }
    }
    // KaTeX's inline styles never load anything; a url() in a style would fetch from outside.
    if (/url\s*\(|image-set\s*\(/i.test(node.getAttribute('style') ?? '')) node.removeAttribute('style');
  });
  purifier = instance;
  return instance;
}

/** Keeps what KaTeX and Markdown produce; drops scripts, handlers, frames and outside media. */
export function sanitize(html: string): string {
  return getPurifier().sanitize(html, SANITIZE_CONFIG) as string;
}

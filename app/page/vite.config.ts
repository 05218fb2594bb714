import { defineConfig, type Plugin } from 'vite';
import solid from 'vite-plugin-solid';

// The web view reads woff2: the other formats KaTeX's stylesheet lists as fallbacks would only
// make the embedded bundle larger, so they are left out of the stylesheet and thus the build.
const FALLBACK_FONT = /,\s*url\([^)]*\.(?:woff|ttf)\)\s*format\(["'](?:woff|truetype)["']\)/g;

function woff2Only(): Plugin {
  return {
    name: 'kovra-woff2-only',
    enforce: 'pre',
    transform(code, id) {
      if (!/katex(\.min)?\.css$/.test(id.split('?')[0])) return null;
      return { code: code.replace(FALLBACK_FONT, ''), map: null };
    },
  };
}

// One HTML document, one script, one stylesheet, the progress worker and the math fonts, with
// stable names so the host can embed them.
export default defineConfig({
  base: '/',
  plugins: [solid(), woff2Only()],
  build: {
    target: 'es2022',
    cssCodeSplit: false,
    modulePreload: false,
    assetsInlineLimit: 0,
    rollupOptions: {
      output: {
        codeSplitting: false,
        entryFileNames: 'assets/kovra.js',
        assetFileNames: (asset) =>
          asset.names?.some((n) => n.endsWith('.css')) ? 'assets/kovra.css' : 'assets/fonts/[name][extname]',
      },
    },
  },
  worker: {
    format: 'es',
    rollupOptions: { output: { entryFileNames: 'assets/[name].js' } },
  },
  server: { host: '127.0.0.1' },
  preview: { host: '127.0.0.1' },
});

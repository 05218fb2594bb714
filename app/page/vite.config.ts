import { defineConfig } from 'vite';
import solid from 'vite-plugin-solid';

// One HTML document, one script, one stylesheet and the math fonts, with stable names so the
// host can embed them.
export default defineConfig({
  base: '/',
  plugins: [solid()],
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
  server: { host: '127.0.0.1' },
  preview: { host: '127.0.0.1' },
});

// The wrappers without the host: content from the development server, progress in local storage.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as access from './index';
import type { Incercare, Unstamped } from '../records';

type Routes = Record<string, { status?: number; body: string }>;

function serve(routes: Routes) {
  const fetchMock = vi.fn(async (url: string) => {
    const route = routes[url] ?? { status: 404, body: `nu există: ${url}` };
    return new Response(route.body, { status: route.status ?? 200 });
  });
  vi.stubGlobal('fetch', fetchMock);
  return fetchMock;
}

function attempt(set_id: string, exercitiu_id: string): Unstamped<Incercare> {
  return {
    set_id,
    exercitiu_id,
    notiuni: ['viteza'],
    nivel: 'usor',
    parametri: '{"d":12}',
    raspuns: '3 m/s',
    corect: true,
    timp_ms: 4200,
    indicii: 0,
    a_vazut_rezolvarea: false,
    greseala: null,
  };
}

/** Captures the browser downloads started through an invisible link. */
function captureDownloads() {
  const downloads: { href: string; name: string }[] = [];
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    downloads.push({ href: this.getAttribute('href') ?? '', name: this.download });
  });
  return downloads;
}

/** Object URLs handed out by the page, with the blobs behind them (jsdom has none of its own). */
function captureObjectUrls(url: string) {
  const blobs: Blob[] = [];
  URL.createObjectURL = (blob: Blob) => (blobs.push(blob), url);
  URL.revokeObjectURL = () => {};
  return blobs;
}

const ISO_UTC_MS = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  vi.useRealTimers();
  window.history.replaceState(null, '', '/');
  delete (URL as Partial<typeof URL>).createObjectURL;
  delete (URL as Partial<typeof URL>).revokeObjectURL;
});

describe('preview mode', () => {
  it('is on when the page has no host bridge', () => {
    expect(access.PreviewMode).toBe(true);
  });

  it('reads content under /__continut/ with the path unencoded, parsing the listings', async () => {
    const fetchMock = serve({
      '/__continut/capitole': { body: '[{"id":"01-miscare","titlu":"Mișcarea","clasa":6,"lectii":[],"notiuni":[]}]' },
      '/__continut/01-miscare/viteză medie.md': { body: '# Viteza' },
      '/__continut/01-miscare/exercitii/__seturi': { body: '["a","b"]' },
      '/__continut/01-miscare/exercitii/a.json': { body: '{"set":1}' },
      '/__continut/01-miscare/concurs/__seturi': { body: '[]' },
      '/__continut/01-miscare/concurs/c1.json': { body: '{"c":1}' },
      '/__continut/01-miscare/clipuri/intro.md': { body: 'scena' },
      '/__continut/profesor/indiciu.md': { body: 'Dă un indiciu.' },
      '/__continut/arhiva/arhiva.json': { body: '[{"an":2024,"fisier":"a.pdf"}]' },
    });
    const cases: [Promise<unknown>, unknown][] = [
      [access.lista_capitole(), [{ id: '01-miscare', titlu: 'Mișcarea', clasa: 6, lectii: [], notiuni: [] }]],
      [access.citeste_lectie('01-miscare', 'viteză medie.md'), '# Viteza'],
      [access.lista_seturi('01-miscare'), ['a', 'b']],
      [access.citeste_exercitii('01-miscare', 'a'), '{"set":1}'],
      [access.lista_concursuri('01-miscare'), []],
      [access.citeste_concurs('01-miscare', 'c1'), '{"c":1}'],
      [access.citeste_clip('01-miscare', 'intro.md'), 'scena'],
      [access.citeste_skill('indiciu'), 'Dă un indiciu.'],
      [access.arhiva_lista(), [{ an: 2024, fisier: 'a.pdf' }]],
    ];
    for (const [call, expected] of cases) await expect(call).resolves.toEqual(expected);
    expect(fetchMock).toHaveBeenCalledTimes(cases.length);
  });

  it('rejects a failed request with an error carrying the body text', async () => {
    serve({
      '/__continut/x/lipsa.md': { status: 404, body: 'Nu găsesc fișierul.' },
      '/__continut/x/clipuri/a%20b.mp3': { status: 500, body: 'Citire eșuată' },
      '/__continut/capitole': { status: 500, body: '/c/01/capitol.json: lipsește „titlu”' },
    });
    await expect(access.previewFetch('x/lipsa.md')).rejects.toThrow(new Error('Nu găsesc fișierul.'));
    await expect(access.citeste_audio('x', 'a b.mp3')).rejects.toThrow(new Error('Citire eșuată'));
    await expect(access.lista_capitole()).rejects.toThrow(new Error('/c/01/capitol.json: lipsește „titlu”'));
  });

  it('gives an image address at once, without a request, even for a missing image', async () => {
    const fetchMock = serve({});
    await expect(access.citeste_imagine('01-miscare', 'fig 1#a.png')).resolves.toBe(
      '/__continut/01-miscare/img/fig%201%23a.png',
    );
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('gives audio as an object URL of the fetched bytes', async () => {
    serve({ '/__continut/01/clipuri/intro.mp3': { body: 'ID3' } });
    const blobs = captureObjectUrls('blob:audio');
    await expect(access.citeste_audio('01', 'intro.mp3')).resolves.toBe('blob:audio');
    expect(await blobs[0].text()).toBe('ID3');
  });

  it('appends attempts stamped now, oldest first, and filters them by set', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-03-09T14:05:12.345Z'));
    await access.salveaza_incercare({ ...attempt('c/a', '1'), moment: 'ignorat' });
    vi.setSystemTime(new Date('2026-03-09T14:06:00.000Z'));
    await access.salveaza_incercare(attempt('c/b', '1'));
    await access.salveaza_incercare(attempt('c/a', '2'));

    const all = await access.toate_incercarile();
    expect(all.map((a) => [a.set_id, a.exercitiu_id, a.moment])).toEqual([
      ['c/a', '1', '2026-03-09T14:05:12.345Z'],
      ['c/b', '1', '2026-03-09T14:06:00.000Z'],
      ['c/a', '2', '2026-03-09T14:06:00.000Z'],
    ]);
    expect(all[0]).toEqual({ ...attempt('c/a', '1'), moment: '2026-03-09T14:05:12.345Z' });
    expect((await access.incercari_set('c/a')).map((a) => a.exercitiu_id)).toEqual(['1', '2']);
    expect(await access.incercari_set('necunoscut')).toEqual([]);
  });

  it('keeps the first unlock time when an achievement is unlocked twice', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-01-01T10:00:00.000Z'));
    await access.realizare_salveaza('primul-pas');
    vi.setSystemTime(new Date('2026-01-02T10:00:00.000Z'));
    await access.realizare_salveaza('primul-pas');
    await access.realizare_salveaza('serie-7');
    expect(await access.realizari_citeste()).toEqual([
      { id: 'primul-pas', deblocata: '2026-01-01T10:00:00.000Z' },
      { id: 'serie-7', deblocata: '2026-01-02T10:00:00.000Z' },
    ]);
  });

  it('lists notes newest first and deletes only the named one, even when added in one millisecond', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-01-01T10:00:00.000Z'));
    await access.notita_adauga('prima');
    await access.notita_adauga('a doua');
    const notes = await access.notite_lista();
    expect(notes.map((n) => n.text)).toEqual(['a doua', 'prima']);
    expect(notes[1]).toEqual({
      id: Date.parse('2026-01-01T10:00:00.000Z'),
      text: 'prima',
      moment: '2026-01-01T10:00:00.000Z',
    });
    expect(notes[0].id).toBeGreaterThan(notes[1].id);

    await access.notita_sterge(notes[1].id);
    await access.notita_sterge(12345); // unknown id: nothing changes
    expect((await access.notite_lista()).map((n) => n.text)).toEqual(['a doua']);
  });

  it('lists contest results newest first with their moment', async () => {
    const result = { concurs_id: 'c/o1', punctaj: 7.5, maxim: 10, durata_s: 3600, detalii: '[]' };
    await access.concurs_salveaza(result);
    await access.concurs_salveaza({ ...result, concurs_id: 'c/o2' });
    const stored = await access.concursuri_lista();
    expect(stored.map((r) => r.concurs_id)).toEqual(['c/o2', 'c/o1']);
    expect(stored[1]).toMatchObject(result);
    expect(stored[1].moment).toMatch(ISO_UTC_MS);
  });

  it('reads a setting from the page address before local storage', async () => {
    await access.setare_scrie('tema', 'luminoasa');
    await access.setare_scrie('zoom', '1.2');
    window.history.replaceState(null, '', '/?tema=intunecata&ecran=progres');
    expect(await access.setare_citeste('tema')).toBe('intunecata');
    expect(await access.setare_citeste('zoom')).toBe('1.2');
    expect(await access.setare_citeste('meniu_restrans')).toBeNull();
    expect(localStorage.getItem('tema')).toBe('luminoasa');
  });

  it('keeps board sheets under their own prefix', async () => {
    expect(await access.tabla_citeste('c/l1')).toBeNull();
    await access.tabla_scrie('c/l1', '{"elemente":[]}');
    expect(localStorage.getItem('tabla:c/l1')).toBe('{"elemente":[]}');
    expect(await access.tabla_citeste('c/l1')).toBe('{"elemente":[]}');
  });

  it('makes the reading wrappers fail on a corrupt stored list', async () => {
    for (const key of ['incercari', 'realizari', 'notite', 'concursuri']) localStorage.setItem(key, '[{');
    for (const read of [
      access.toate_incercarile,
      access.realizari_citeste,
      access.notite_lista,
      access.concursuri_lista,
    ]) {
      await expect(read()).rejects.toBeInstanceOf(SyntaxError);
    }
    await expect(access.incercari_set('x')).rejects.toBeInstanceOf(SyntaxError);
  });

  it('exports progress as a one-space indented JSON download', async () => {
    const downloads = captureDownloads();
    const blobs = captureObjectUrls('blob:export');
    await access.salveaza_incercare(attempt('c/a', '1'));
    await access.realizare_salveaza('primul-pas');
    await access.setare_scrie('tema', 'luminoasa');

    await expect(access.exporta_progres()).resolves.toBe('progres-kovra.json');
    expect(downloads).toEqual([{ href: 'blob:export', name: 'progres-kovra.json' }]);
    expect(blobs[0].type).toBe('application/json');
    const text = await blobs[0].text();
    const doc = JSON.parse(text);
    expect(Object.keys(doc)).toEqual(['versiune', 'setari', 'incercari', 'table_desen', 'realizari']);
    expect(doc).toMatchObject({ versiune: 0, setari: [], table_desen: [], realizari: [{ id: 'primul-pas' }] });
    expect(doc.incercari).toHaveLength(1);
    expect(text).toBe(JSON.stringify(doc, null, 1));
  });

  it('imports attempts and achievements, refusing a foreign file without touching the store', async () => {
    await access.salveaza_incercare(attempt('vechi', '1'));
    await access.realizare_salveaza('veche');
    const before = { ...localStorage };

    for (const foreign of ['{}', '{"incercari":{}}', '[1]', 'null', '{"incercari":[],"realizari":"x"}']) {
      await expect(access.importa_progres(foreign)).rejects.toBe('Fișierul nu e un export al acestei aplicații.');
    }
    await expect(access.importa_progres('{incercari')).rejects.toBeInstanceOf(SyntaxError);
    expect({ ...localStorage }).toEqual(before);

    const imported = { ...attempt('nou', '1'), moment: '2026-02-01T08:00:00.000Z' };
    await access.importa_progres(JSON.stringify({ versiune: 0, incercari: [imported] }));
    expect(await access.toate_incercarile()).toEqual([imported]);
    expect(await access.realizari_citeste()).toEqual([]);
  });

  it('downloads a board image under its name', async () => {
    const downloads = captureDownloads();
    await expect(access.exporta_png('tabla-c1', 'data:image/png;base64,iVBORw0KGgo=')).resolves.toBe('tabla-c1.png');
    await access.exporta_png('tabla-c2', 'iVBORw0KGgo=');
    expect(downloads).toEqual([
      { href: 'data:image/png;base64,iVBORw0KGgo=', name: 'tabla-c1.png' },
      { href: 'data:image/png;base64,iVBORw0KGgo=', name: 'tabla-c2.png' },
    ]);
  });

  it('opens archive papers and key pages in a new tab', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await expect(access.arhiva_deschide('OJF 2024 #1.pdf')).resolves.toBeUndefined();
    await access.pagina_cheie('gemini');
    await access.pagina_cheie('groq');
    expect(open.mock.calls.map((c) => c[0])).toEqual([
      '/__continut/arhiva/OJF%202024%20%231.pdf',
      'https://aistudio.google.com/apikey',
      'https://console.groq.com/keys',
    ]);
  });

  it('keeps the teacher and the keys to the application, without any request', async () => {
    const fetchMock = serve({});
    const teacher = 'Profesorul merge doar în aplicație, nu în previzualizarea din browser.';
    await expect(access.profesor_cere([{ rol: 'user', text: 'Salut' }])).rejects.toBe(teacher);
    await expect(access.tabla_transcrie('iVBORw0KGgo=')).rejects.toBe(teacher);
    await expect(access.cheie_scrie('GEMINI_API_KEY', 'k')).rejects.toBe('Cheile se pot schimba doar în aplicație.');
    await expect(access.chei_stare()).resolves.toEqual({ groq: false, gemini: false });
    expect(fetchMock).not.toHaveBeenCalled();
  });
});

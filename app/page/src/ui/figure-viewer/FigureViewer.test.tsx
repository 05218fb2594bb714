import { cleanup, render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import * as access from '../../access';
import { closeFigure, openFigure, type ViewedFigure } from '../common/figure-viewer-state';
import { FigureViewer } from './FigureViewer';

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return { ...actual, setare_citeste: vi.fn(), setare_scrie: vi.fn(async () => undefined) };
});

afterEach(() => {
  closeFigure();
  cleanup();
  vi.mocked(access.setare_scrie).mockClear();
});

const chart = (cheie: string): ViewedFigure => ({
  tip: 'grafic',
  cheie,
  text: 'Cărucior: (0; 0) (2; 10)',
  titlu: 'Un grafic',
  axaX: 't',
  axaY: 'x',
});

const storedDot = JSON.stringify([{ tip: 'creion', culoare: '#d62f2f', grosime: 6, puncte: [[0.5, 0.5, 0.5]] }]);
const strokesShown = () => document.querySelectorAll('svg.suprafata-adnotari > *').length;
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('figure viewer', () => {
  it('drops the strokes read for a figure once another one has been opened', async () => {
    let answerFirst: (text: string) => void = () => undefined;
    vi.mocked(access.setare_citeste)
      .mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)))
      .mockResolvedValueOnce(null);
    render(() => <FigureViewer />);
    openFigure(chart('c1/a'));
    openFigure(chart('c1/b'));
    await settle();
    answerFirst(storedDot);
    await settle();
    expect(screen.getByRole('dialog', { name: 'Figură pe tot ecranul' })).toBeTruthy();
    expect(strokesShown()).toBe(0);
    // The first figure was closed before its strokes were in, so nothing was written over them.
    expect(access.setare_scrie).not.toHaveBeenCalledWith('adnotari:c1/a', expect.anything());
    closeFigure();
    expect(access.setare_scrie).toHaveBeenCalledWith('adnotari:c1/b', '[]');
  });

  it('shows stored strokes, and after a read it cannot trust writes nothing back', async () => {
    vi.mocked(access.setare_citeste).mockResolvedValueOnce(storedDot).mockResolvedValueOnce('{stricat');
    render(() => <FigureViewer />);
    openFigure(chart('c1/a'));
    await settle();
    expect(strokesShown()).toBe(1);
    closeFigure();
    expect(access.setare_scrie).toHaveBeenCalledWith('adnotari:c1/a', storedDot);

    vi.mocked(access.setare_scrie).mockClear();
    openFigure(chart('c1/a'));
    expect(
      await screen.findByText(
        'Desenul de pe figură nu s-a putut încărca: Desenul salvat pe această figură nu se poate citi.',
      ),
    ).toBeTruthy();
    closeFigure();
    expect(access.setare_scrie).not.toHaveBeenCalled();
  });
});

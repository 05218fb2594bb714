import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { For } from 'solid-js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { parseLesson } from '../../engine/lesson';
import { PLACEHOLDER_TEXT } from '../common/Placeholder';
import { LessonBlockView } from './LessonBlockView';
import { figureViewerState } from '../common/figure-viewer-state';
import { blockHeadingLevels, figureNumbers, isNewLesson, lessonProse } from './LessonPage';

// The first render loads KaTeX and marked, which is slow on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

vi.mock('../../access', async (importOriginal) => {
  const actual = await importOriginal<typeof import('../../access')>();
  return {
    ...actual,
    citeste_imagine: vi.fn(async (_capitol: string, nume: string) => {
      if (nume === 'lipsa.png') throw '/curs/c/img/lipsa.png: No such file or directory';
      return `data:image/png;base64,${nume}`;
    }),
  };
});

afterEach(cleanup);

const lesson = parseLesson(
  [
    '# Lecția',
    'Un text cu $v = d/t$.',
    '::: figura src=a.png legenda="Prima figură" sursa="Wikipedia"',
    ':::',
    '::: grafic titlu="Drum" x=t y=d',
    'Tren: (0; 0) (2; 10)',
    'Mașină: (0; 5) (2; 20)',
    ':::',
    '::: figura src=lipsa.png',
    ':::',
    '::: exercitii',
    ':::',
    '::: joc id=necunoscut',
    ':::',
    '::: experiment id=laborator-porti titlu="Porți"',
    'Deschide porțile pe rând.',
    ':::',
    '::: nota titlu="Doar titlul"',
    'Notă scurtă.',
    ':::',
    '::: exercitii id=viteza',
    ':::',
  ].join('\n'),
);

function renderAll() {
  const numbers = figureNumbers(lesson.blocuri);
  render(() => (
    <div>
      <For each={lesson.blocuri}>
        {(bloc, i) => <LessonBlockView bloc={bloc} capitol="c" numarFigura={numbers[i()]} />}
      </For>
    </div>
  ));
}

describe('lesson blocks', () => {
  it('numbers figures and charts together in order of appearance', async () => {
    renderAll();
    const numbers = await screen.findAllByText(/^Fig\. \d\./);
    expect(numbers.map((e) => e.textContent)).toEqual(['Fig. 1. ', 'Fig. 2. ', 'Fig. 3. ']);
    expect(numbers[1].parentElement!.textContent).toBe('Fig. 2. Drum' + 'TrenMașină');
    expect(screen.getByText('Wikipedia')).toBeTruthy();
  });

  it('draws a chart with a legend for two series and reports a missing image in place', async () => {
    renderAll();
    // The drawing says what pressing it does; its title "Drum" is read in the caption.
    expect(screen.getByRole('img', { name: 'Deschide pe tot ecranul ca să desenezi pe grafic' })).toBeTruthy();
    expect(screen.getByText('Tren')).toBeTruthy();
    expect(screen.getByText('Mașină')).toBeTruthy();
    expect(
      await screen.findByText(
        'Imaginea „lipsa.png” nu s-a putut încărca. /curs/c/img/lipsa.png: No such file or directory',
      ),
    ).toBeTruthy();
    expect(await screen.findByAltText('Prima figură')).toBeTruthy();
  });

  it('reads a caption once, in the caption: the button is named by what it does', async () => {
    renderAll();
    await screen.findByAltText('Prima figură');
    const names = screen.getAllByRole('button', { name: /^Deschide pe tot ecranul/ });
    expect(names).toHaveLength(2);
    expect(screen.queryByRole('button', { name: /Prima figură|Drum/ })).toBeNull();
  });

  it('heads blocks at level 2 under the title, at level 3 once the text opens a "##" section', () => {
    const outline = parseLesson(
      [
        '# Titlu',
        '::: obiective',
        'Ce afli.',
        ':::',
        'Un text fără secțiuni, cu ### doar în rând.',
        '',
        '## Prima secțiune',
        '::: definitie',
        'Definiția.',
        ':::',
        '::: exercitii id=set',
        ':::',
      ].join('\n'),
    );
    expect(outline.blocuri.map((b) => b.tip)).toEqual(['obiective', 'text', 'definitie', 'exercitii']);
    expect(blockHeadingLevels(outline.blocuri)).toEqual([2, 2, 3, 3]);
    expect(blockHeadingLevels(parseLesson('# T\nUn ## în rând.\n::: nota\nx\n:::').blocuri)).toEqual([2, 2]);
    render(() => <LessonBlockView bloc={outline.blocuri[0]} capitol="c" nivelAntet={2} />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toContain('Ce vei învăța');
  });

  it('opens figures and charts in the viewer under their keys', async () => {
    renderAll();
    fireEvent.click(await screen.findByTitle('Deschide pe tot ecranul ca să desenezi pe fotografie'));
    expect(figureViewerState().deschis).toEqual({
      tip: 'imagine',
      cheie: 'c/a.png',
      src: 'data:image/png;base64,a.png',
      legenda: 'Prima figură',
    });
    fireEvent.click(screen.getByTitle('Deschide pe tot ecranul ca să desenezi pe grafic'));
    expect(figureViewerState().deschis).toEqual({
      tip: 'grafic',
      cheie: 'c/grafic-5',
      text: 'Tren: (0; 0) (2; 10)\nMașină: (0; 5) (2; 20)',
      titlu: 'Drum',
      axaX: 't',
      axaY: 'd',
    });
  });

  it('shows placeholders, bound games and lone titles as the lesson format says', () => {
    renderAll();
    const sets = screen.getByText('Exerciții').closest('section')!;
    expect(sets.textContent).toContain(PLACEHOLDER_TEXT);
    expect(screen.getByText('Joc').closest('section')!.textContent).toContain(PLACEHOLDER_TEXT);
    const experiment = screen.getByText('Experiment: Porți').closest('section')!;
    expect(experiment.textContent).toContain('Deschide porțile pe rând.');
    expect(experiment.querySelector('[data-joc="laborator-porti"]')).toBeTruthy();
    expect(experiment.classList.contains('bloc-substituit')).toBe(false);
    const note = screen.getByText('Doar titlul').closest('section')!;
    expect(note.textContent).not.toContain('Notă:');
    expect(note.classList.contains('bloc-margine')).toBe(true);
  });
});

describe('lesson page rules', () => {
  it('tells a new lesson by its sets having no attempts', () => {
    const attempt = (set_id: string) => ({ set_id }) as never;
    expect(isNewLesson('c', lesson, { incercari: [] })).toBe(true);
    expect(isNewLesson('c', lesson, { incercari: [attempt('c/viteza')] })).toBe(false);
    expect(isNewLesson('c', lesson, { incercari: [attempt('d/viteza')] })).toBe(true);
    expect(isNewLesson('c', parseLesson('# Fără seturi\ntext'), { incercari: [] })).toBe(false);
  });

  it('gives the teacher the prose without media blocks', () => {
    expect(lessonProse(lesson)).toBe('Lecția\n\nUn text cu $v = d/t$.\n\nDeschide porțile pe rând.\n\nNotă scurtă.');
  });
});

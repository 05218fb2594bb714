// A lesson figure or chart over the whole window, with the pupil's scribbles stored per figure.
import { For, Match, Show, Switch, createSignal, onCleanup, onMount, type JSX } from 'solid-js';
import { failureText, setare_citeste, setare_scrie } from '../../access';
import {
  ANNOTATION_COLOURS,
  ANNOTATION_THICKNESSES,
  ANNOTATION_TOOLS,
  DEFAULT_FIGURE_RATIO,
  INITIAL_ANNOTATION_COLOUR,
  INITIAL_ANNOTATION_THICKNESS,
  annotationSetting,
  readAnnotations,
  stageSize,
  type AnnotationStroke,
  type AnnotationTool,
} from '../../engine/annotations';
import { BoardIcon } from '../board/board-icons';
import { ChartDrawing } from '../common/ChartView';
import { Icon } from '../common/Icon';
import { RegionErrorBox } from '../common/RegionErrorBox';
import { closeFigure, figureViewerState, type ViewedFigure } from '../common/figure-viewer-state';
import { appendGlobalError } from '../shell/global-error-box';
import { AnnotationLayer } from './AnnotationLayer';
import './figure-viewer.css';

/** Counts openings, so strokes read for a figure closed meanwhile are dropped. */
let openings = 0;

const isTextField = (target: EventTarget | null): boolean =>
  target instanceof HTMLElement &&
  (target.isContentEditable || target.tagName === 'TEXTAREA' || target.tagName === 'INPUT');

/** A toolbar button named by its tooltip; `pressed` marks the chosen tool, colour or thickness. */
function BarButton(props: {
  name: string;
  pressed?: boolean;
  disabled?: boolean;
  onClick: () => void;
  children: JSX.Element;
}) {
  return (
    <button
      type="button"
      class="buton-bara"
      title={props.name}
      aria-label={props.name}
      aria-pressed={props.pressed}
      disabled={props.disabled}
      onClick={() => props.onClick()}
    >
      {props.children}
    </button>
  );
}

function windowSize(): [number, number] {
  return [window.innerWidth, window.innerHeight];
}

function OpenFigure(props: { figure: ViewedFigure }) {
  // Each opening gets its own component (the viewer is keyed on the figure), so this never changes.
  // eslint-disable-next-line solid/reactivity
  const figure = props.figure;
  const opening = ++openings;
  const [strokes, setStrokes] = createSignal<readonly AnnotationStroke[]>([]);
  // Strokes are written back only once the stored ones are in, so a failed read never overwrites them.
  const [loaded, setLoaded] = createSignal(false);
  const [message, setMessage] = createSignal<string | null>(null);
  const [tool, setTool] = createSignal<AnnotationTool>('creion');
  const [colour, setColour] = createSignal(INITIAL_ANNOTATION_COLOUR);
  const [thickness, setThickness] = createSignal<number>(INITIAL_ANNOTATION_THICKNESS);
  const [ratio, setRatio] = createSignal(DEFAULT_FIGURE_RATIO);
  const [size, setSize] = createSignal(windowSize());
  const stage = () => stageSize(size()[0], size()[1], ratio());
  let dialog: HTMLDivElement | undefined;
  const opener = document.activeElement;

  setare_citeste(annotationSetting(figure.cheie))
    .then((text) => {
      if (opening !== openings) return;
      const stored = readAnnotations(text);
      // Anything drawn while the stored strokes were on their way goes on top of them.
      setStrokes((drawn) => [...stored, ...drawn]);
      setLoaded(true);
    })
    .catch((error: unknown) => {
      if (opening !== openings) return;
      setMessage(`Desenul de pe figură nu s-a putut încărca: ${failureText(error)}`);
    });

  const undo = () => setStrokes((list) => list.slice(0, -1));

  const onKeyDown = (event: KeyboardEvent) => {
    if (isTextField(event.target)) return;
    const undoKey = (event.ctrlKey || event.metaKey) && !event.shiftKey && event.key.toLowerCase() === 'z';
    if (event.key !== 'Escape' && !undoKey) return;
    event.preventDefault();
    event.stopPropagation();
    if (undoKey) undo();
    else closeFigure();
  };
  const onResize = () => setSize(windowSize());

  onMount(() => {
    window.addEventListener('keydown', onKeyDown, true);
    window.addEventListener('resize', onResize);
    dialog?.focus({ preventScroll: true });
  });
  onCleanup(() => {
    window.removeEventListener('keydown', onKeyDown, true);
    window.removeEventListener('resize', onResize);
    if (loaded()) {
      setare_scrie(annotationSetting(figure.cheie), JSON.stringify(strokes())).catch((error: unknown) =>
        appendGlobalError(`Desenul de pe figură nu s-a putut salva: ${failureText(error)}`),
      );
    }
    // After the page beneath has taken focus again (it is inert while the viewer is open).
    queueMicrotask(() => {
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus({ preventScroll: true });
    });
  });

  const caption = () => (figure.tip === 'imagine' ? figure.legenda : figure.titlu);

  return (
    <div
      class="vizualizator-figura"
      role="dialog"
      aria-modal="true"
      aria-label="Figură pe tot ecranul"
      tabindex="-1"
      ref={dialog}
    >
      <div class="bara-figura" role="toolbar" aria-label="Desen pe figură">
        <div class="grup-bara">
          <For each={ANNOTATION_TOOLS}>
            {(entry) => (
              <BarButton name={entry.nume} pressed={tool() === entry.tool} onClick={() => setTool(entry.tool)}>
                <BoardIcon name={entry.tool} />
              </BarButton>
            )}
          </For>
        </div>
        <div class="grup-bara">
          <For each={ANNOTATION_COLOURS}>
            {(entry) => (
              <BarButton
                name={entry.nume}
                pressed={colour() === entry.culoare}
                onClick={() => setColour(entry.culoare)}
              >
                <span class="mostra-culoare" style={{ background: entry.culoare }} />
              </BarButton>
            )}
          </For>
        </div>
        <div class="grup-bara">
          <For each={ANNOTATION_THICKNESSES}>
            {(n) => (
              <BarButton name={`Grosime ${n}`} pressed={thickness() === n} onClick={() => setThickness(n)}>
                <span class="punct-grosime" style={{ width: `${n + 2}px`, height: `${n + 2}px` }} />
              </BarButton>
            )}
          </For>
        </div>
        <div class="grup-bara">
          <BarButton name="Anulează (Ctrl+Z)" disabled={strokes().length === 0} onClick={undo}>
            <BoardIcon name="anuleaza" />
          </BarButton>
          <BarButton name="Șterge tot desenul" disabled={strokes().length === 0} onClick={() => setStrokes([])}>
            <BoardIcon name="sterge" />
          </BarButton>
          <BarButton name="Închide (Esc)" onClick={closeFigure}>
            <Icon name="inchide" />
          </BarButton>
        </div>
      </div>
      <Show when={message()}>
        {(text) => (
          <p class="mesaj-figura" role="alert">
            {text()}
          </p>
        )}
      </Show>
      <div class="scena-figura" style={{ width: `${stage().latime}px`, height: `${stage().inaltime}px` }}>
        <Switch>
          <Match when={figure.tip === 'imagine' && figure}>
            {(image) => (
              <img
                src={image().src}
                alt={image().legenda}
                draggable={false}
                onLoad={(event) => {
                  const { naturalWidth, naturalHeight } = event.currentTarget;
                  if (naturalWidth > 0 && naturalHeight > 0) setRatio(naturalWidth / naturalHeight);
                }}
              />
            )}
          </Match>
          <Match when={figure.tip === 'grafic' && figure}>
            {(chart) => (
              <div class="grafic mare">
                <ChartDrawing text={chart().text} titlu={chart().titlu} axaX={chart().axaX} axaY={chart().axaY} />
              </div>
            )}
          </Match>
        </Switch>
        <AnnotationLayer
          latime={stage().latime}
          inaltime={stage().inaltime}
          strokes={strokes()}
          onChange={setStrokes}
          unealta={tool()}
          culoare={colour()}
          grosime={thickness()}
        />
      </div>
      <p class="legenda-figura">{caption()}</p>
    </div>
  );
}

/** Shows whatever figure the page-wide viewer state names; each opening starts afresh. */
export function FigureViewer() {
  return (
    <Show when={figureViewerState().deschis} keyed>
      {(figure) => (
        <RegionErrorBox fullWindow onClose={closeFigure}>
          <OpenFigure figure={figure} />
        </RegionErrorBox>
      )}
    </Show>
  );
}

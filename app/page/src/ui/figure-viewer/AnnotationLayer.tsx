// The pupil's scribbles over a figure: drawn with the pointer, kept in units of the stage's width.
import { For, Match, Show, Switch, createSignal, onCleanup } from 'solid-js';
import {
  ANNOTATION_HIGHLIGHTER_OPACITY,
  ANNOTATION_TEXT_SIZE,
  eraseAnnotations,
  lineWidthOn,
  penDotRadius,
  penSegmentWidth,
  pressureOf,
  unitCoordinate,
  type AnnotationStroke,
  type AnnotationTool,
} from '../../engine/annotations';
import type { SheetPoint } from '../../engine/board/elements';

const TEXT_FONT = 'Cambria, Georgia, serif';

export interface AnnotationLayerProps {
  latime: number;
  inaltime: number;
  strokes: readonly AnnotationStroke[];
  onChange: (strokes: readonly AnnotationStroke[]) => void;
  unealta: AnnotationTool;
  culoare: string;
  grosime: number;
}

/** One stroke on a stage `w` pixels wide. */
function StrokeView(props: { stroke: AnnotationStroke; w: number }) {
  const px = (units: number) => units * props.w;
  const width = () => ('grosime' in props.stroke ? lineWidthOn(props.stroke.grosime, props.w) : 0);
  return (
    <Switch>
      <Match when={props.stroke.tip === 'creion' && props.stroke}>
        {(pen) => (
          <Show
            when={pen().puncte.length > 1}
            fallback={
              <circle
                cx={px(pen().puncte[0][0])}
                cy={px(pen().puncte[0][1])}
                r={penDotRadius(width(), pen().puncte[0][2])}
                fill={pen().culoare}
              />
            }
          >
            <g stroke={pen().culoare} stroke-linecap="round">
              <For each={pen().puncte.slice(1)}>
                {(point, i) => (
                  <line
                    x1={px(pen().puncte[i()][0])}
                    y1={px(pen().puncte[i()][1])}
                    x2={px(point[0])}
                    y2={px(point[1])}
                    stroke-width={penSegmentWidth(width(), point[2])}
                  />
                )}
              </For>
            </g>
          </Show>
        )}
      </Match>
      <Match when={props.stroke.tip === 'marcator' && props.stroke}>
        {(marker) => {
          // A single point still shows, as a dot as wide as the stroke.
          const points = () => {
            const list = marker().puncte.map(([x, y]) => `${px(x)},${px(y)}`);
            if (list.length === 1) list.push(`${px(marker().puncte[0][0]) + 0.1},${px(marker().puncte[0][1])}`);
            return list.join(' ');
          };
          return (
            <polyline
              points={points()}
              fill="none"
              stroke={marker().culoare}
              stroke-opacity={ANNOTATION_HIGHLIGHTER_OPACITY}
              stroke-width={4 * width()}
              stroke-linecap="round"
              stroke-linejoin="round"
            />
          );
        }}
      </Match>
      <Match when={props.stroke.tip === 'linie' && props.stroke}>
        {(line) => (
          <line
            x1={px(line().a[0])}
            y1={px(line().a[1])}
            x2={px(line().b[0])}
            y2={px(line().b[1])}
            stroke={line().culoare}
            stroke-width={width()}
            stroke-linecap="round"
          />
        )}
      </Match>
      <Match when={props.stroke.tip === 'text' && props.stroke}>
        {(text) => (
          <text
            x={px(text().poz[0])}
            y={px(text().poz[1])}
            font-size={String(px(text().marime))}
            font-family={TEXT_FONT}
            fill={text().culoare}
          >
            {text().text}
          </text>
        )}
      </Match>
    </Switch>
  );
}

interface OpenText {
  poz: SheetPoint;
}

export function AnnotationLayer(props: AnnotationLayerProps) {
  const [drawing, setDrawing] = createSignal<AnnotationStroke | null>(null);
  const [openText, setOpenText] = createSignal<OpenText | null>(null);
  let surface: SVGSVGElement | undefined;
  let field: HTMLInputElement | undefined;
  let activePointer: number | null = null;
  let penTouched = false;

  const pointAt = (event: PointerEvent): SheetPoint => {
    const box = surface!.getBoundingClientRect();
    return [
      unitCoordinate(event.clientX - box.left, props.latime),
      unitCoordinate(event.clientY - box.top, props.latime),
    ];
  };

  const commitText = () => {
    const open = openText();
    if (!open) return;
    const text = field?.value ?? '';
    setOpenText(null);
    if (text.trim() === '') return;
    props.onChange([
      ...props.strokes,
      { tip: 'text', culoare: props.culoare, marime: ANNOTATION_TEXT_SIZE, poz: open.poz, text },
    ]);
  };

  const extend = (event: PointerEvent) => {
    const current = drawing();
    const [x, y] = pointAt(event);
    if (props.unealta === 'radiera') {
      const kept = eraseAnnotations(props.strokes, [x, y]);
      if (kept !== props.strokes) props.onChange(kept);
      return;
    }
    if (!current) return;
    if (current.tip === 'linie') setDrawing({ ...current, b: [x, y] });
    else if (current.tip === 'creion' || current.tip === 'marcator') {
      setDrawing({ ...current, puncte: [...current.puncte, [x, y, pressureOf(event.pointerType, event.pressure)]] });
    }
  };

  const onPointerDown = (event: PointerEvent) => {
    if (event.pointerType === 'pen') penTouched = true;
    // Once a pen has touched, a resting palm draws nothing.
    if (event.pointerType === 'touch' && penTouched) return;
    if (openText()) {
      event.preventDefault();
      commitText();
      return;
    }
    if (activePointer !== null || event.button !== 0) return;
    const [x, y] = pointAt(event);
    const pressure = pressureOf(event.pointerType, event.pressure);
    event.preventDefault();
    switch (props.unealta) {
      case 'creion':
      case 'marcator':
        setDrawing({ tip: props.unealta, culoare: props.culoare, grosime: props.grosime, puncte: [[x, y, pressure]] });
        break;
      case 'linie':
        setDrawing({ tip: 'linie', culoare: props.culoare, grosime: props.grosime, a: [x, y], b: [x, y] });
        break;
      case 'text':
        setOpenText({ poz: [x, y] });
        return;
      case 'radiera':
        break;
    }
    activePointer = event.pointerId;
    surface!.setPointerCapture(event.pointerId);
    if (props.unealta === 'radiera') extend(event);
  };

  const onPointerMove = (event: PointerEvent) => {
    if (event.pointerId !== activePointer || !surface!.hasPointerCapture(event.pointerId)) return;
    const moves = event.getCoalescedEvents?.() ?? [];
    for (const move of moves.length > 0 ? moves : [event]) extend(move);
  };

  const finish = (event: PointerEvent, keep: boolean) => {
    if (event.pointerId !== activePointer) return;
    activePointer = null;
    const done = drawing();
    setDrawing(null);
    if (done && keep) props.onChange([...props.strokes, done]);
  };

  onCleanup(() => commitText());

  return (
    <div class="strat-adnotari" classList={{ [`unealta-${props.unealta}`]: true }}>
      <svg
        ref={surface}
        class="suprafata-adnotari"
        width={props.latime}
        height={props.inaltime}
        viewBox={`0 0 ${props.latime} ${props.inaltime}`}
        aria-hidden="true"
        onPointerDown={onPointerDown}
        // Pressing the figure moves no focus, so an open text field is committed only by the press.
        onMouseDown={(event) => event.preventDefault()}
        onPointerMove={onPointerMove}
        onPointerUp={(event) => finish(event, true)}
        onPointerCancel={(event) => finish(event, false)}
        onLostPointerCapture={(event) => finish(event, true)}
      >
        <For each={props.strokes}>{(stroke) => <StrokeView stroke={stroke} w={props.latime} />}</For>
        <Show when={drawing()}>{(stroke) => <StrokeView stroke={stroke()} w={props.latime} />}</Show>
      </svg>
      <Show when={openText()}>
        {(open) => {
          const size = () => ANNOTATION_TEXT_SIZE * props.latime;
          return (
            <input
              ref={(element) => {
                field = element;
                queueMicrotask(() => element.focus({ preventScroll: true }));
              }}
              class="camp-text-adnotare"
              type="text"
              placeholder="Scrie aici"
              aria-label="Textul de pe figură"
              style={{
                left: `${open().poz[0] * props.latime}px`,
                top: `${open().poz[1] * props.latime - size()}px`,
                'font-size': `${size()}px`,
                color: props.culoare,
              }}
              onKeyDown={(event) => {
                if (event.key === 'Enter') {
                  event.preventDefault();
                  commitText();
                } else if (event.key === 'Escape') {
                  event.preventDefault();
                  event.stopPropagation();
                  setOpenText(null);
                }
              }}
              onBlur={commitText}
            />
          );
        }}
      </Show>
    </div>
  );
}

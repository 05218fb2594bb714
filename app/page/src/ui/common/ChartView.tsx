// A data chart drawn from its series text; a click opens it in the figure viewer.
import { For, Match, Show, Switch, createMemo } from 'solid-js';
import { layoutSeriesChart, parseSeries, type Segment } from '../../engine/charts';
import { ErrorBox } from './ErrorBox';
import { FigureNumber } from './FigureView';
import { openFigure } from './figure-viewer-state';

export interface ChartViewProps {
  text: string;
  titlu?: string;
  axaX?: string;
  axaY?: string;
  cheie: string;
  mare?: boolean;
  numar?: number;
}

const seriesColour = (index: number) => `var(--serie${index % 3})`;

function Lines(props: { lines: Segment[]; class: string }) {
  return <For each={props.lines}>{(l) => <line class={props.class} x1={l.x1} y1={l.y1} x2={l.x2} y2={l.y2} />}</For>;
}

const OPEN_CHART_TEXT = 'Deschide pe tot ecranul ca să desenezi pe grafic';

export function ChartDrawing(props: {
  text: string;
  titlu?: string;
  axaX?: string;
  axaY?: string;
  /** The drawing's name for a screen reader when not its title. */
  eticheta?: string;
}) {
  const layout = () => layoutSeriesChart(parseSeries(props.text), { titlu: props.titlu, x: props.axaX, y: props.axaY });
  return (
    <svg
      class="grafic-desen"
      viewBox={`0 0 ${layout().latime} ${layout().inaltime}`}
      role="img"
      aria-label={props.eticheta ?? (layout().eticheta || 'Grafic')}
    >
      <Lines lines={layout().grilaMinora} class="grila" />
      <Lines lines={layout().grilaMajora} class="grila-tare" />
      <For each={[layout().axaX, layout().axaY]}>
        {(axis) => (
          <g class="axa">
            <line x1={axis.linie.x1} y1={axis.linie.y1} x2={axis.linie.x2} y2={axis.linie.y2} />
            <polygon points={axis.sageata.map((p) => p.join(',')).join(' ')} />
          </g>
        )}
      </For>
      <For each={layout().eticheteX}>
        {(label) => (
          <text class="eticheta-axa" x={label.x} y={label.y} text-anchor="middle">
            {label.text}
          </text>
        )}
      </For>
      <For each={layout().eticheteY}>
        {(label) => (
          <text class="eticheta-axa" x={label.x} y={label.y} text-anchor="end">
            {label.text}
          </text>
        )}
      </For>
      {/* Ends at the drawing's right edge, so a long name such as "V (cm³)" is never cut off. */}
      <text class="nume-axa" x={layout().latime - 4} y={layout().numeX.y} text-anchor="end">
        {layout().numeX.text}
      </text>
      <text class="nume-axa" x={layout().numeY.x} y={layout().numeY.y}>
        {layout().numeY.text}
      </text>
      <For each={layout().serii}>
        {(series) => (
          <g style={{ color: seriesColour(series.culoare) }}>
            <polyline class="serie" points={series.puncte.map((p) => p.join(',')).join(' ')} />
            <For each={series.puncte}>{(p) => <circle class="punct" cx={p[0]} cy={p[1]} r="4" />}</For>
          </g>
        )}
      </For>
    </svg>
  );
}

export function ChartView(props: ChartViewProps) {
  const parsed = createMemo(() => {
    try {
      return { serii: parseSeries(props.text).serii, eroare: null };
    } catch (error) {
      return { serii: [], eroare: (error as Error).message };
    }
  });
  const drawing = () => <ChartDrawing text={props.text} titlu={props.titlu} axaX={props.axaX} axaY={props.axaY} />;
  return (
    <Switch>
      <Match when={parsed().eroare}>{(message) => <ErrorBox text={message()} />}</Match>
      <Match when={props.mare}>
        <div class="grafic mare">{drawing()}</div>
      </Match>
      <Match when={true}>
        <figure class="grafic">
          <button
            type="button"
            class="figura-buton"
            title={OPEN_CHART_TEXT}
            onClick={() =>
              openFigure({
                tip: 'grafic',
                cheie: props.cheie,
                text: props.text,
                titlu: props.titlu ?? '',
                axaX: props.axaX ?? 'x',
                axaY: props.axaY ?? 'y',
              })
            }
          >
            {/* Named by what it does: the caption below says what the chart shows, once. */}
            <ChartDrawing
              text={props.text}
              titlu={props.titlu}
              axaX={props.axaX}
              axaY={props.axaY}
              eticheta={OPEN_CHART_TEXT}
            />
          </button>
          <figcaption>
            <FigureNumber numar={props.numar} />
            {props.titlu ?? ''}
            <Show when={parsed().serii.length >= 2}>
              <ul class="legenda">
                <For each={parsed().serii}>
                  {(series, index) => (
                    <li>
                      <span class="legenda-linie" style={{ background: seriesColour(index()) }} />
                      {series.nume}
                    </li>
                  )}
                </For>
              </ul>
            </Show>
          </figcaption>
        </figure>
      </Match>
    </Switch>
  );
}

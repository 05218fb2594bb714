// How the time of a notion's clean answers changed, answer after answer.
import { createMemo } from 'solid-js';
import { momentTime } from '../../engine/calendar';
import { dayMonthText } from '../../engine/day-month';
import { SPARKLINE_HEIGHT, SPARKLINE_WIDTH, sparklinePoints } from '../../engine/sparkline';

export interface TimedAnswer {
  moment: string;
  ms: number;
}

const seconds = (ms: number) => Math.round(ms / 1000);
const SVG = 'http://www.w3.org/2000/svg';

/**
 * One circle per answer, titled with its time and day. A long history has thousands of answers per
 * notion: their markup is parsed in one go, far cheaper than a node (and a reactive one at that)
 * made at a time. The markup holds only numbers and month names, nothing to escape.
 */
function answerCircles(timpi: readonly TimedAnswer[], points: readonly { x: number; y: number }[]): ChildNode[] {
  let markup = '';
  for (let i = 0; i < points.length; i++) {
    const title = `${seconds(timpi[i].ms)} s, ${dayMonthText(momentTime(timpi[i].moment))}`;
    markup += `<circle cx="${points[i].x}" cy="${points[i].y}" r="4"><title>${title}</title></circle>`;
  }
  const parsed = document.createElementNS(SVG, 'svg');
  parsed.innerHTML = markup;
  return Array.from(parsed.childNodes);
}

export function TimeSparkline(props: { notiune: string; timpi: readonly TimedAnswer[] }) {
  const points = createMemo(() => sparklinePoints(props.timpi.map((t) => t.ms / 1000)));
  const first = () => seconds(props.timpi[0].ms);
  const last = () => seconds(props.timpi[props.timpi.length - 1].ms);
  return (
    <span class="curba-timpi">
      <svg
        width={SPARKLINE_WIDTH}
        height={SPARKLINE_HEIGHT}
        viewBox={`0 0 ${SPARKLINE_WIDTH} ${SPARKLINE_HEIGHT}`}
        role="img"
        aria-label={`Timpii pentru ${props.notiune}: de la ${first()} s la ${last()} s`}
      >
        <polyline
          points={points()
            .map((p) => `${p.x},${p.y}`)
            .join(' ')}
          fill="none"
          stroke="currentColor"
        />
        {answerCircles(props.timpi, points())}
      </svg>
      <span class="capete-curba" aria-hidden="true">
        {first()} s → {last()} s
      </span>
    </span>
  );
}

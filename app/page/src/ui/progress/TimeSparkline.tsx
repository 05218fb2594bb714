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
 * One circle per answer, titled with its time and day. Made as plain nodes: a long history has
 * thousands of answers per notion, and a reactive node for each is most of the screen's opening.
 */
function answerCircles(timpi: readonly TimedAnswer[], points: readonly { x: number; y: number }[]): SVGElement[] {
  const circles: SVGElement[] = [];
  for (let i = 0; i < points.length; i++) {
    const circle = document.createElementNS(SVG, 'circle');
    circle.setAttribute('cx', String(points[i].x));
    circle.setAttribute('cy', String(points[i].y));
    circle.setAttribute('r', '4');
    const title = document.createElementNS(SVG, 'title');
    title.textContent = `${seconds(timpi[i].ms)} s, ${dayMonthText(momentTime(timpi[i].moment))}`;
    circle.append(title);
    circles.push(circle);
  }
  return circles;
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

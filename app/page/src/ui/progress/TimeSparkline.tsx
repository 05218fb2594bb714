// How the time of a notion's clean answers changed, answer after answer.
import { For } from 'solid-js';
import { momentTime } from '../../engine/calendar';
import { dayMonthText } from '../../engine/day-month';
import { SPARKLINE_HEIGHT, SPARKLINE_WIDTH, sparklinePoints } from '../../engine/sparkline';

export interface TimedAnswer {
  moment: string;
  ms: number;
}

const seconds = (ms: number) => Math.round(ms / 1000);

export function TimeSparkline(props: { notiune: string; timpi: readonly TimedAnswer[] }) {
  const values = () => props.timpi.map((t) => t.ms / 1000);
  const points = () => sparklinePoints(values());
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
        <For each={points()}>
          {(point, i) => (
            <circle cx={point.x} cy={point.y} r="4">
              <title>
                {seconds(props.timpi[i()].ms)} s, {dayMonthText(momentTime(props.timpi[i()].moment))}
              </title>
            </circle>
          )}
        </For>
      </svg>
      <span class="capete-curba" aria-hidden="true">
        {first()} s → {last()} s
      </span>
    </span>
  );
}

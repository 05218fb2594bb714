// A notion's mastery stage as a small pie: empty, a quarter, three quarters or full.
import { Match, Switch } from 'solid-js';
import { MASTERY_STAGES, MASTERY_STAGE_LABELS, type MasteryStage } from '../../engine/mastery';

// Sectors from twelve o'clock, clockwise, on a circle of radius 7 about (8, 8).
const QUARTER = 'M8 8V1A7 7 0 0 1 15 8Z';
const THREE_QUARTERS = 'M8 8V1A7 7 0 1 1 1 8Z';

export function StageIndicator(props: { treapta: MasteryStage; marime?: number }) {
  const size = () => props.marime ?? 18;
  return (
    <svg
      class={`indicator-treapta treapta-${MASTERY_STAGES.indexOf(props.treapta)}`}
      width={size()}
      height={size()}
      viewBox="0 0 16 16"
      role="img"
      aria-label={MASTERY_STAGE_LABELS[props.treapta]}
    >
      <Switch>
        <Match when={props.treapta === 'in-lucru'}>
          <path d={QUARTER} fill="currentColor" />
        </Match>
        <Match when={props.treapta === 'stiuta'}>
          <path d={THREE_QUARTERS} fill="currentColor" />
        </Match>
      </Switch>
      <circle
        cx="8"
        cy="8"
        r="7"
        fill={props.treapta === 'stapanita' ? 'currentColor' : 'none'}
        stroke="currentColor"
        stroke-width="1.5"
      />
    </svg>
  );
}

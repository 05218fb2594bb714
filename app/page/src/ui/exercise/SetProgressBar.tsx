// One segment per exercise, coloured by its result, with the completion mark at 80 %.
import { For } from 'solid-js';
import type { Exercise } from '../../engine/exercise-set';
import { setProgress, type ExerciseResult } from '../../engine/session';

export interface SetProgressBarProps {
  exercitii: readonly Pick<Exercise, 'id'>[];
  rezultate: ReadonlyMap<string, ExerciseResult>;
  /** In a level test an exercise not passed was answered wrong: no solution is shown there. */
  test?: boolean;
  curent?: number;
  onChoose?: (index: number) => void;
}

export function SetProgressBar(props: SetProgressBarProps) {
  const passed = () => setProgress(props.rezultate, props.exercitii.length).trecute;
  return (
    <div class="bara-progres" role="group" aria-label={`${passed()} din ${props.exercitii.length} exerciții rezolvate`}>
      <For each={props.exercitii}>
        {(exercise, index) => {
          const classes = () => ({
            segment: true,
            trecut: props.rezultate.get(exercise.id) === 'trecut',
            'dupa-rezolvare': !props.test && props.rezultate.get(exercise.id) === 'dupa-rezolvare',
            gresit: !!props.test && props.rezultate.get(exercise.id) === 'dupa-rezolvare',
            curent: index() === (props.curent ?? -1),
          });
          return props.onChoose ? (
            <button
              type="button"
              classList={classes()}
              title={`Exercițiul ${index() + 1}`}
              aria-label={`Exercițiul ${index() + 1}`}
              aria-current={index() === props.curent ? 'step' : undefined}
              onClick={() => props.onChoose?.(index())}
            />
          ) : (
            <span classList={classes()} />
          );
        }}
      </For>
      <span class="prag" title="Pragul de 80%" />
    </div>
  );
}

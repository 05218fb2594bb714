// One block of a lesson: text, a labelled box, a figure, a chart, a clip or an exercise set.
import { Dynamic } from 'solid-js/web';
import { Match, Show, Switch } from 'solid-js';
import { BLOCK_LABELS, MARGIN_KINDS, type BlockKind, type LessonBlock } from '../../engine/lesson';
import { ChartView } from '../common/ChartView';
import { ClipPlayer } from '../clips/ClipPlayer';
import { ExerciseSetBlock } from './ExerciseSetBlock';
import { FigureView } from '../common/FigureView';
import { Icon, type IconName } from '../common/Icon';
import { Placeholder } from '../common/Placeholder';
import { RichText } from '../common/RichText';
import { GAMES } from './games';

const KIND_ICONS: Partial<Record<BlockKind, IconName>> = {
  obiective: 'bifa',
  start: 'bec',
  'mate-rapid': 'formule',
  video: 'clip',
  exemplu: 'carte',
  exercitii: 'exercitii',
  olimpiada: 'concurs',
  joc: 'joaca',
  experiment: 'reia',
  recapitulare: 'reia',
  definitie: 'carte',
  retine: 'bifa',
  stiati: 'bec',
  nota: 'lectie',
  termeni: 'carte',
  atentie: 'cruce',
  istorie: 'arhiva',
};

/** A block the view cannot show yet: a clip or set without id, a game nobody has built. */
export function isPlaceholder(block: LessonBlock): boolean {
  const id = block.atribute.id;
  if (id && GAMES.has(id)) return false;
  if (block.tip === 'video' || block.tip === 'exercitii') return !id;
  return block.tip === 'joc';
}

export function blockHeader(block: LessonBlock): string {
  const titlu = block.atribute.titlu;
  if (block.tip === 'nota' && titlu) return titlu;
  const label = BLOCK_LABELS[block.tip as BlockKind] ?? '';
  return titlu ? `${label}: ${titlu}` : label;
}

function BoundGame(props: { id: string | undefined; capitol: string }) {
  const game = () => (props.id ? GAMES.get(props.id) : undefined);
  return (
    <Show when={props.id && GAMES.has(props.id)}>
      <div class="joc-loc" data-joc={props.id}>
        <Show when={game()} fallback={<Placeholder />}>
          {(component) => <Dynamic component={component()} capitol={props.capitol} />}
        </Show>
      </div>
    </Show>
  );
}

export function LessonBlockView(props: {
  bloc: LessonBlock;
  capitol: string;
  numarFigura?: number;
  /** The level of the block's header in the lesson's outline (3 unless told). */
  nivelAntet?: 2 | 3;
}) {
  const a = () => props.bloc.atribute;
  const kind = () => props.bloc.tip;
  const heading = () => `h${props.nivelAntet ?? 3}`;
  return (
    <Switch>
      <Match when={kind() === 'text'}>
        <RichText text={props.bloc.continut} />
      </Match>
      <Match when={kind() === 'figura'}>
        <FigureView
          capitol={props.capitol}
          src={a().src ?? ''}
          legenda={a().legenda ?? ''}
          sursa={a().sursa ?? ''}
          loc={a().loc ?? ''}
          numar={props.numarFigura}
        />
      </Match>
      <Match when={kind() === 'grafic'}>
        <ChartView
          text={props.bloc.continut}
          titlu={a().titlu}
          axaX={a().x}
          axaY={a().y}
          cheie={`${props.capitol}/${a().id ?? `grafic-${props.bloc.linie}`}`}
          numar={props.numarFigura}
        />
      </Match>
      <Match when={kind() === 'video' && a().id}>
        <section class="bloc bloc-video">
          <Dynamic component={heading()} class="bloc-antet">
            <Icon name="clip" /> Clip{a().titlu ? `: ${a().titlu}` : ''}
          </Dynamic>
          <div class="clip-loc" data-clip={a().id}>
            <ClipPlayer capitol={props.capitol} id={a().id!} titlu={a().titlu ?? ''} />
          </div>
        </section>
      </Match>
      <Match when={kind() === 'exercitii' && a().id}>
        <ExerciseSetBlock capitol={props.capitol} id={a().id} nivelAntet={props.nivelAntet} />
      </Match>
      <Match when={true}>
        <section
          class={`bloc bloc-${kind()}`}
          classList={{
            'bloc-margine': MARGIN_KINDS.includes(kind() as BlockKind),
            'bloc-substituit': isPlaceholder(props.bloc),
          }}
        >
          <Dynamic component={heading()} class="bloc-antet">
            <Icon name={KIND_ICONS[kind() as BlockKind] ?? 'bloc'} /> {blockHeader(props.bloc)}
          </Dynamic>
          <Show when={isPlaceholder(props.bloc)}>
            <Placeholder />
          </Show>
          <Show when={props.bloc.continut.trim() !== ''}>
            <RichText text={props.bloc.continut} />
          </Show>
          <BoundGame id={a().id} capitol={props.capitol} />
        </section>
      </Match>
    </Switch>
  );
}

// A lesson image with its numbered caption; a click opens it in the figure viewer.
import { Match, Show, Switch, createResource } from 'solid-js';
import { citeste_imagine, failureText } from '../../access';
import { ErrorBox } from './ErrorBox';
import { openFigure } from './figure-viewer-state';

export interface FigureViewProps {
  capitol: string;
  src: string;
  legenda?: string;
  sursa?: string;
  loc?: string;
  numar?: number;
}

export function FigureNumber(props: { numar?: number }) {
  return (
    <Show when={props.numar}>
      <span class="numar-figura">Fig. {props.numar}. </span>
    </Show>
  );
}

export function FigureView(props: FigureViewProps) {
  const [address] = createResource(
    () => ({ capitol: props.capitol, src: props.src }),
    ({ capitol, src }) => citeste_imagine(capitol, src),
  );
  const legenda = () => props.legenda ?? '';
  return (
    <figure class="figura" classList={{ margine: props.loc === 'margine' }}>
      <Switch>
        <Match when={address.error}>
          <ErrorBox text={`Imaginea „${props.src}” nu s-a putut încărca. ${failureText(address.error)}`} />
        </Match>
        <Match when={address.state === 'ready' && address()}>
          {(src) => (
            <button
              type="button"
              class="figura-buton"
              title="Deschide pe tot ecranul ca să desenezi pe fotografie"
              // Named by what it does: the caption below already says what the figure shows, once.
              aria-label="Deschide pe tot ecranul ca să desenezi pe fotografie"
              onClick={() =>
                openFigure({ tip: 'imagine', cheie: `${props.capitol}/${props.src}`, src: src(), legenda: legenda() })
              }
            >
              <img src={src()} alt={legenda()} />
            </button>
          )}
        </Match>
        <Match when={true}>
          <div class="figura-asteptare" />
        </Match>
      </Switch>
      <figcaption>
        <FigureNumber numar={props.numar} />
        {legenda()}
        <Show when={props.sursa}>
          <span class="sursa">{props.sursa}</span>
        </Show>
      </figcaption>
    </figure>
  );
}

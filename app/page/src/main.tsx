import { createSignal, For, Match, Show, Switch } from 'solid-js';
import { render } from 'solid-js/web';
import { failureText, lista_capitole, PreviewMode, type Capitol } from './access';
import './styles/app.css';

/** A chapter's number is its position in the whole course, not inside its grade. */
interface CapitolNumerotat extends Capitol {
  numar: number;
}

interface Clasa {
  clasa: number;
  capitole: CapitolNumerotat[];
}

type Cuprins = { stare: 'incarca' } | { stare: 'gata'; clase: Clasa[] } | { stare: 'eroare'; mesaj: string };

/** Groups chapters by grade, keeping the host's chapter order inside and between grades. */
function grupeazaPeClase(capitole: Capitol[]): Clasa[] {
  const clase: Clasa[] = [];
  capitole.forEach((capitol, index) => {
    const numerotat = { ...capitol, numar: index + 1 };
    const grupa = clase.find((g) => g.clasa === capitol.clasa);
    if (grupa) grupa.capitole.push(numerotat);
    else clase.push({ clasa: capitol.clasa, capitole: [numerotat] });
  });
  return clase;
}

function ListaCapitole(props: { clase: Clasa[] }) {
  return (
    <Show when={props.clase.length > 0} fallback={<p class="nota">Cursul nu are încă niciun capitol.</p>}>
      <For each={props.clase}>
        {(grupa) => (
          <section class="clasa">
            <h2>Clasa a {grupa.clasa}-a</h2>
            <ol class="capitole">
              <For each={grupa.capitole}>
                {(capitol) => (
                  <li class="capitol" data-id={capitol.id} value={capitol.numar}>
                    <h3>{capitol.titlu}</h3>
                    <ul class="lectii">
                      <For each={capitol.lectii}>{(lectie) => <li>{lectie.titlu}</li>}</For>
                    </ul>
                  </li>
                )}
              </For>
            </ol>
          </section>
        )}
      </For>
    </Show>
  );
}

function App() {
  const [cuprins, setCuprins] = createSignal<Cuprins>({ stare: 'incarca' });
  if (!PreviewMode) {
    lista_capitole().then(
      (capitole) => setCuprins({ stare: 'gata', clase: grupeazaPeClase(capitole) }),
      (motiv: unknown) => setCuprins({ stare: 'eroare', mesaj: failureText(motiv) }),
    );
  }
  const clase = () => {
    const c = cuprins();
    return c.stare === 'gata' ? c.clase : undefined;
  };
  const eroare = () => {
    const c = cuprins();
    return c.stare === 'eroare' ? c.mesaj : undefined;
  };

  return (
    <main class="cuprins">
      <h1>Kovra</h1>
      <Switch fallback={<p class="nota">Se încarcă cuprinsul…</p>}>
        <Match when={PreviewMode}>
          <p class="nota">Pagina e deschisă în afara aplicației Kovra, așa că nu poate citi cursul.</p>
        </Match>
        <Match when={eroare() !== undefined}>
          <div class="eroare" role="alert">
            {eroare()}
          </div>
        </Match>
        <Match when={clase()}>{(lista) => <ListaCapitole clase={lista()} />}</Match>
      </Switch>
    </main>
  );
}

render(() => <App />, document.getElementById('app')!);

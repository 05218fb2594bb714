import { render } from 'solid-js/web';
import './styles/app.css';

function App() {
  return <h1>Kovra</h1>;
}

render(() => <App />, document.getElementById('app')!);

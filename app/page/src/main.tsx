import { render } from 'solid-js/web';
import 'katex/dist/katex.min.css';
import './styles/app.css';
import { AppShell } from './ui/AppShell';
import { installGlobalErrorBox } from './ui/global-error-box';

installGlobalErrorBox();
render(() => <AppShell />, document.getElementById('app')!);

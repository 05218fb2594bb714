import { render } from 'solid-js/web';
import 'katex/dist/katex.min.css';
import './styles/app.css';
import { AppShell } from './ui/shell/AppShell';
import { installGlobalErrorBox } from './ui/shell/global-error-box';

installGlobalErrorBox();
render(() => <AppShell />, document.getElementById('app')!);

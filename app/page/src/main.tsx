// The page's entry: the stylesheets, the global error box and the application shell.
import { render } from 'solid-js/web';
import 'katex/dist/katex.min.css';
// The stylesheets in cascade order: tokens and base first, then each screen's own.
import './styles/tokens.css';
import './styles/base.css';
import './ui/common/common.css';
import './ui/shell/shell.css';
import './ui/lesson/lesson.css';
import './ui/progress/progress.css';
import './ui/exercise/exercise.css';
import { AppShell } from './ui/shell/AppShell';
import { installGlobalErrorBox } from './ui/shell/global-error-box';

installGlobalErrorBox();
render(() => <AppShell />, document.getElementById('app')!);

// The settings screen: theme, progress file, the clips' voice, the AI keys and the teacher's memory.
import { createSignal, onMount, type JSX } from 'solid-js';
import { chei_stare, setare_citeste, setare_scrie, type CheiStare } from '../../access';
import { DataTransferSection } from '../progress/DataTransferSection';
import { ThemeSwitch } from '../shell/ThemeSwitch';
import { THEME_SETTING, applyTheme, type Tema } from '../shell/theme';
import { TeacherMemoryPanel } from '../teacher/TeacherMemoryPanel';
import { KeysSettings } from './KeysSettings';
import './settings.css';
import {
  VOICE_VOLUME_MAX,
  VOICE_VOLUME_MIN,
  VOICE_VOLUME_SETTING,
  VOICE_VOLUME_STEP,
  parseVoiceVolume,
} from './voice-volume';

/** The theme the shell applied: the root element carries it. */
function appliedTheme(): Tema {
  return document.documentElement.getAttribute('data-theme') === 'light' ? 'luminoasa' : 'intunecata';
}

function SettingRow(props: { id: string; titlu: string; explicatie: JSX.Element; children: JSX.Element }) {
  return (
    <section class="rand-setare" aria-labelledby={props.id}>
      <div class="descriere-setare">
        <h2 id={props.id}>{props.titlu}</h2>
        <div class="estompat">{props.explicatie}</div>
      </div>
      <div class="control-setare">{props.children}</div>
    </section>
  );
}

export function SettingsScreen() {
  const [tema, setTema] = createSignal<Tema>(appliedTheme());
  const [volume, setVolume] = createSignal(VOICE_VOLUME_MAX);
  const [keys, setKeys] = createSignal<CheiStare | null>(null);

  const readKeys = async () => {
    setKeys(await chei_stare().catch(() => null));
  };
  onMount(async () => {
    setVolume(parseVoiceVolume(await setare_citeste(VOICE_VOLUME_SETTING).catch(() => null)));
    await readKeys();
  });

  const changeTheme = (dark: boolean) => {
    const next: Tema = dark ? 'intunecata' : 'luminoasa';
    setTema(next);
    applyTheme(next);
    // A failed write still leaves the theme on for the rest of the run.
    setare_scrie(THEME_SETTING, next).catch(() => undefined);
  };

  return (
    <div class="ecran ecran-setari">
      <h1>Setări</h1>
      <SettingRow
        id="setare-tema"
        titlu="Tema"
        explicatie={
          <p>{tema() === 'intunecata' ? 'Întunecată: mai odihnitoare seara.' : 'Luminoasă: ca pagina unui manual.'}</p>
        }
      >
        <ThemeSwitch dark={tema() === 'intunecata'} onChange={changeTheme} />
      </SettingRow>
      <SettingRow
        id="setare-progres"
        titlu="Progresul"
        explicatie={
          <p>Salvează tot progresul într-un fișier (de exemplu înainte să schimbi laptopul) sau încarcă-l înapoi.</p>
        }
      >
        <DataTransferSection />
      </SettingRow>
      <SettingRow id="setare-voce" titlu="Vocea clipurilor" explicatie={<p>Volum: {volume()}%</p>}>
        <input
          type="range"
          class="glisor-volum"
          min={VOICE_VOLUME_MIN}
          max={VOICE_VOLUME_MAX}
          step={VOICE_VOLUME_STEP}
          value={volume()}
          aria-label="Volumul vocii"
          onInput={(event) => setVolume(Number(event.currentTarget.value))}
          onChange={(event) => setare_scrie(VOICE_VOLUME_SETTING, event.currentTarget.value).catch(() => undefined)}
        />
      </SettingRow>
      <section class="rand-setare coloana" aria-labelledby="setare-chei">
        <h2 id="setare-chei">Cheile pentru profesorul AI</h2>
        <KeysSettings stare={keys()} onSaved={readKeys} />
      </section>
      <TeacherMemoryPanel />
    </div>
  );
}

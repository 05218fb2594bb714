// The course as the application reads it: every listing and file comes from the built host's
// commands (`kovra --invoke`), so names, folders and encodings are judged exactly as at run time.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface Chapter {
  id: string;
  titlu: string;
  clasa: number;
  lectii: { fisier: string; titlu: string }[];
  notiuni: { id: string; nume: string; frecventa_olimpiada: number }[];
}

/** Runs host commands against one content folder; `close` removes the throwaway data folder. */
export class HostReader {
  // The host creates its data folder at start-up; keep it away from the author's own progress.
  private readonly dataHome = mkdtempSync(join(tmpdir(), 'kovra-verifica-'));

  constructor(
    private readonly exe: string,
    private readonly contentDir: string,
  ) {}

  /** The command's JSON result; a failure throws the host's own text. */
  invoke<T>(command: string, args: Record<string, string> = {}): T {
    try {
      const out = execFileSync(this.exe, ['--invoke', command, JSON.stringify(args)], {
        env: {
          ...process.env,
          KOVRA_CONTINUT: this.contentDir,
          XDG_DATA_HOME: this.dataHome,
          HOME: this.dataHome,
        },
        encoding: 'utf8',
        maxBuffer: 256 * 1024 * 1024,
        stdio: ['ignore', 'pipe', 'pipe'],
      });
      return JSON.parse(out) as T;
    } catch (error) {
      const stderr = (error as { stderr?: string }).stderr?.trim();
      throw new Error(stderr || String(error));
    }
  }

  chapters = (): Chapter[] => this.invoke('lista_capitole');

  close(): void {
    rmSync(this.dataHome, { recursive: true, force: true });
  }
}

// The scene clock of a clip: scene time that runs only while the clip plays, and the timed
// animation tasks the scenes hang on it.

type Task = (acum: number) => void;

/** The easing of the scenes' camera moves: slow start, slow end. */
export function easeInOut(p: number): number {
  return p < 0.5 ? 2 * p * p : 1 - (2 - 2 * p) ** 2 / 2;
}

export class SceneClock {
  /** Scene time in seconds. */
  acum = 0;
  ruleaza = false;
  private readonly tasks = new Set<Task>();

  porneste(): void {
    this.ruleaza = true;
  }

  opreste(): void {
    this.ruleaza = false;
  }

  tick(dt: number): void {
    if (!this.ruleaza) return;
    this.acum += dt;
    for (const task of [...this.tasks]) task(this.acum);
  }

  /**
   * Calls `step` with the progress p from 0 to 1 over `duration` seconds of scene time: once now,
   * then on every tick; resolves when p reaches 1. A duration ≤ 0 completes at once with p = 1.
   * A `reset` drops the task and its promise never resolves.
   */
  anim(duration: number, step: (p: number) => void): Promise<void> {
    const start = this.acum;
    return new Promise((resolve) => {
      const task: Task = (acum) => {
        const p = duration <= 0 ? 1 : Math.min(1, (acum - start) / duration);
        step(p);
        if (p >= 1) {
          this.tasks.delete(task);
          resolve();
        }
      };
      this.tasks.add(task);
      task(this.acum);
    });
  }

  asteapta(duration: number): Promise<void> {
    return this.anim(duration, () => {});
  }

  reset(): void {
    this.acum = 0;
    this.tasks.clear();
  }

  /** Number of running tasks. */
  get active(): number {
    return this.tasks.size;
  }
}

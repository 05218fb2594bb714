import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { GameClock } from './clock';
import { DuelUnitati } from './DuelUnitati';
import { LaboratorPorti } from './LaboratorPorti';
import { UndaVerde } from './UndaVerde';

beforeAll(() => {
  // jsdom draws nothing; the pictures simply skip their painting.
  HTMLCanvasElement.prototype.getContext = (() => null) as never;
});
afterEach(cleanup);

/** A clock moved by hand, which counts the timers and frame loops still running. */
function manualClock() {
  let now = 1_765_000_000_000;
  const timers = new Set<{ ms: number; tick: () => void; next: number }>();
  const loops = new Set<() => boolean>();
  const clock: GameClock = {
    now: () => now,
    every(ms, tick) {
      const timer = { ms, tick, next: now + ms };
      timers.add(timer);
      return () => timers.delete(timer);
    },
    frames(step) {
      loops.add(step);
      return () => loops.delete(step);
    },
  };
  return {
    clock,
    running: () => timers.size + loops.size,
    advance(ms: number) {
      for (const end = now + ms; now < end;) {
        now = Math.min(end, now + 16);
        for (const timer of [...timers])
          if (timer.next <= now) {
            timer.next += timer.ms;
            timer.tick();
          }
        for (const step of [...loops]) if (!step()) loops.delete(step);
      }
    },
  };
}

describe('game lifecycles', () => {
  it('stops the duel timer when the block goes away', () => {
    const time = manualClock();
    const { unmount } = render(() => <DuelUnitati ceas={time.clock} />);
    fireEvent.click(screen.getByRole('button', { name: 'Începe duelul' }));
    expect(time.running()).toBe(1);
    time.advance(10_000);
    expect(screen.getByText('50 s')).toBeTruthy();
    unmount();
    expect(time.running()).toBe(0);
  });

  it('stops the drive of the green wave when the block goes away', () => {
    const time = manualClock();
    const { unmount } = render(() => <UndaVerde ceas={time.clock} />);
    fireEvent.click(screen.getByRole('button', { name: 'Pornește mașina' }));
    expect(time.running()).toBe(1);
    time.advance(1000);
    expect(screen.getByRole('button', { name: 'Pornește mașina' })).toHaveProperty('disabled', true);
    unmount();
    expect(time.running()).toBe(0);
  });

  it('runs at most eight launches in the lab and stops a running cart when the block goes away', () => {
    const time = manualClock();
    const { unmount } = render(() => <LaboratorPorti ceas={time.clock} />);
    const launch = screen.getByRole('button', { name: 'Lansează căruciorul' });
    for (let i = 0; i < 8; i++) {
      fireEvent.click(launch);
      expect(launch).toHaveProperty('disabled', true);
      time.advance(5000);
    }
    expect(screen.getAllByRole('row')).toHaveLength(9);
    expect(launch).toHaveProperty('disabled', true);
    fireEvent.click(launch);
    expect(time.running()).toBe(0);
    fireEvent.click(screen.getByRole('button', { name: 'Șterge măsurătorile' }));
    fireEvent.click(launch);
    expect(time.running()).toBe(1);
    unmount();
    expect(time.running()).toBe(0);
  });
});

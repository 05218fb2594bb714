import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { GLOBAL_ERROR_ID, RESTARTED_TEXT, installGlobalErrorBox } from '../shell/global-error-box';
import { REGION_ERROR_TEXT, RegionErrorBox } from './RegionErrorBox';

afterEach(cleanup);

describe('region error box', () => {
  it('replaces only the failing region and rebuilds it on retry', () => {
    const [broken, setBroken] = createSignal(true);
    function Fragile() {
      if (broken()) throw new Error('Șablonul „[[ x ]]” nu se poate calcula.');
      return <p>Merge.</p>;
    }
    render(() => (
      <div>
        <p>Restul paginii.</p>
        <RegionErrorBox>
          <Fragile />
        </RegionErrorBox>
      </div>
    ));
    expect(screen.getByRole('alert').textContent).toContain(
      `${REGION_ERROR_TEXT}\n\nȘablonul „[[ x ]]” nu se poate calcula.`,
    );
    expect(screen.getByText('Restul paginii.')).toBeTruthy();
    setBroken(false);
    fireEvent.click(screen.getByRole('button', { name: 'Încearcă din nou' }));
    expect(screen.getByText('Merge.')).toBeTruthy();
  });

  it('keeps a full-window frame with a way out', () => {
    const onClose = vi.fn();
    function Broken(): never {
      throw 'Exercițiul nu se poate afișa.';
    }
    render(() => (
      <RegionErrorBox fullWindow onClose={onClose}>
        <Broken />
      </RegionErrorBox>
    ));
    expect(screen.getByRole('alert').parentElement!.classList.contains('fereastra-plina')).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Închide' }));
    expect(onClose).toHaveBeenCalled();
  });
});

describe('global error box', () => {
  it('collects uncaught errors and rejections one per line', () => {
    const uninstall = installGlobalErrorBox(window);
    try {
      expect(document.getElementById(GLOBAL_ERROR_ID)).toBeNull();
      window.dispatchEvent(new ErrorEvent('error', { message: 'prima' }));
      const rejection = new Event('unhandledrejection') as Event & { reason?: unknown };
      rejection.reason = 'a doua';
      window.dispatchEvent(rejection);
      const box = document.getElementById(GLOBAL_ERROR_ID)!;
      expect(box.tagName).toBe('PRE');
      expect(box.textContent).toBe('prima\na doua');
    } finally {
      uninstall();
      document.getElementById(GLOBAL_ERROR_ID)?.remove();
    }
  });

  it('tells once that the page was restarted after a crash, and drops the mark from the address', () => {
    window.history.replaceState(null, '', '/index.html?tema=luminoasa&repornit=1');
    const uninstall = installGlobalErrorBox(window);
    try {
      expect(document.getElementById(GLOBAL_ERROR_ID)?.textContent).toBe(RESTARTED_TEXT);
      expect(window.location.search).toBe('?tema=luminoasa');
    } finally {
      uninstall();
      document.getElementById(GLOBAL_ERROR_ID)?.remove();
    }
    installGlobalErrorBox(window)();
    expect(document.getElementById(GLOBAL_ERROR_ID)).toBeNull();
  });
});

import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ThemeSwitch } from './ThemeSwitch';
import { applyTheme, normaliseTheme } from './theme';

afterEach(cleanup);

describe('theme', () => {
  it.each([
    ['luminoasa', 'luminoasa', 'light'],
    ['intunecata', 'intunecata', 'dark'],
    [null, 'intunecata', 'dark'],
    ['Luminoasa', 'intunecata', 'dark'],
  ])('stored %s is the %s theme on data-theme %s', (stored, tema, attribute) => {
    expect(normaliseTheme(stored)).toBe(tema);
    applyTheme(normaliseTheme(stored));
    expect(document.documentElement.getAttribute('data-theme')).toBe(attribute);
  });

  it('switches with its checkbox and exposes its size', () => {
    const onChange = vi.fn();
    render(() => <ThemeSwitch dark={true} marime={40} onChange={onChange} />);
    const toggle = screen.getByRole('switch', { name: 'Tema întunecată' });
    expect((toggle as HTMLInputElement).checked).toBe(true);
    fireEvent.click(toggle);
    expect(onChange).toHaveBeenCalledWith(false);
    expect((toggle.parentElement as HTMLElement).style.getPropertyValue('--toggle-size')).toBe('40px');
  });
});

import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { notita_adauga } from '../../access';
import { DEFAULT_PROFILE } from '../../engine/teacher/context';
import { TeacherMemoryPanel } from './TeacherMemoryPanel';

// A busy machine can take seconds over the first render.
vi.setConfig({ testTimeout: 30_000 });

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe('teacher memory panel', () => {
  it('shows the default profile and saves the trimmed text, saying so for a moment', async () => {
    render(() => <TeacherMemoryPanel />);
    const field = screen.getByLabelText('Profilul tău') as HTMLTextAreaElement;
    await vi.waitFor(() => expect(field.value).toBe(DEFAULT_PROFILE), { timeout: 10_000 });
    expect(screen.getByText('Încă nu are notițe. Le scrie singur după fiecare discuție cu tine.')).toBeTruthy();
    fireEvent.input(field, { target: { value: '  Îi plac rachetele.  ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Salvează profilul' }));
    await vi.waitFor(() => expect(screen.getByText('Salvat.')).toBeTruthy(), { timeout: 10_000 });
    expect(localStorage.getItem('profesor:profil')).toBe('Îi plac rachetele.');
    const shownAt = Date.now();
    await vi.waitFor(() => expect(screen.queryByText('Salvat.')).toBeNull(), { timeout: 10_000 });
    expect(Date.now() - shownAt).toBeGreaterThan(1500);
  });

  it('lists the notes newest first and deletes one', async () => {
    await notita_adauga('Prima notiță.');
    await notita_adauga('A doua notiță.');
    localStorage.setItem('profesor:profil', '');
    render(() => <TeacherMemoryPanel />);
    const items = await screen.findAllByRole('listitem');
    expect(items.map((li) => li.firstChild?.textContent)).toEqual(['A doua notiță.', 'Prima notiță.']);
    expect((screen.getByLabelText('Profilul tău') as HTMLTextAreaElement).value).toBe('');
    fireEvent.click(screen.getAllByRole('button', { name: 'Șterge notița' })[0]);
    await vi.waitFor(() => expect(screen.queryByText('A doua notiță.')).toBeNull(), { timeout: 10_000 });
    expect(JSON.parse(localStorage.getItem('notite')!).map((n: { text: string }) => n.text)).toEqual(['Prima notiță.']);
  });

  it('shows an empty list when the notes cannot be read', async () => {
    localStorage.setItem('notite', '{stricat');
    render(() => <TeacherMemoryPanel />);
    expect(await screen.findByText('Încă nu are notițe. Le scrie singur după fiecare discuție cu tine.')).toBeTruthy();
  });
});

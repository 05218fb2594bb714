import { cleanup, fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BoardCalculator } from './BoardCalculator';

afterEach(cleanup);

function renderOnBoard() {
  const onClose = vi.fn();
  const boardKeys = vi.fn();
  const boardPresses = vi.fn();
  render(() => (
    <div onKeyDown={boardKeys} onPointerDown={boardPresses}>
      <BoardCalculator onClose={onClose} />
    </div>
  ));
  const line = screen.getByRole('textbox', { name: 'Calculul' }) as HTMLInputElement;
  const result = () => screen.getByRole('status').textContent;
  const click = (...names: string[]) => names.forEach((name) => fireEvent.click(screen.getByRole('button', { name })));
  return { onClose, boardKeys, boardPresses, line, result, click };
}

describe('board calculator', () => {
  it('builds a line from the keys, shows its value live and puts every digit of 2^80 on "="', () => {
    const { line, result, click } = renderOnBoard();
    click('2', 'La puterea', '8', '0');
    expect(line.value).toBe('2^80');
    expect(result()).toBe('= 1,20892582 · 10^24');
    click('=');
    expect(line.value).toBe('1,2089258196146292e+24');
    expect(result()).toBe('= 1,20892582 · 10^24');
    click('Golește', 'Radical', '9', ')', 'Plus', '3', 'x² (la pătrat)');
    expect(line.value).toBe('√(9)+3²');
    expect(result()).toBe('= 12');
    click('Șterge ultimul caracter');
    expect(line.value).toBe('√(9)+3');
    click('Înmulțit cu');
    expect(result()).toBe('');
    click('Pi', '=');
    expect(line.value).toBe('12,42477796');
  });

  it('takes a typed line, evaluates on Enter and keeps its keys from the board', () => {
    const { line, result, onClose, boardKeys, boardPresses } = renderOnBoard();
    expect(document.activeElement).toBe(line);
    fireEvent.input(line, { target: { value: '7:2' } });
    expect(result()).toBe('= 3,5');
    fireEvent.keyDown(line, { key: 'Enter' });
    expect(line.value).toBe('3,5');
    fireEvent.keyDown(line, { key: 'z', ctrlKey: true });
    fireEvent.pointerDown(line);
    expect(boardKeys).not.toHaveBeenCalled();
    expect(boardPresses).not.toHaveBeenCalled();
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.keyDown(line, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Închide calculatorul' }));
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});

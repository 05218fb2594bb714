// The board's floating calculator: a typed or clicked line, its live result, dragged by its title bar.
import { For, Show, createSignal, onMount } from 'solid-js';
import {
  calculate,
  calculatorLineAfterEquals,
  clampPanelOffset,
  formatCalculatorResult,
} from '../../../engine/calculator';
import { Icon } from '../../common/Icon';
import { BoardIcon } from '../board-icons';
import './board-calculator.css';

type KeyAction = 'golire' | 'stergere' | 'egal' | { adauga: string };

interface CalculatorKey {
  text: string;
  /** The spoken name where the symbol alone reads badly. */
  eticheta?: string;
  fel?: 'operatie' | 'principala';
  actiune: KeyAction;
}

const append = (text: string, fel?: 'operatie', eticheta?: string): CalculatorKey => ({
  text,
  fel,
  eticheta,
  actiune: { adauga: text },
});

const KEY_ROWS: CalculatorKey[][] = [
  [
    { text: 'C', eticheta: 'Golește', actiune: 'golire' },
    append('('),
    append(')'),
    { text: '', eticheta: 'Șterge ultimul caracter', actiune: 'stergere' },
  ],
  [
    { text: '√', eticheta: 'Radical', actiune: { adauga: '√(' } },
    { text: 'x²', eticheta: 'x² (la pătrat)', actiune: { adauga: '²' } },
    append('^', 'operatie', 'La puterea'),
    append('÷', 'operatie', 'Împărțit la'),
  ],
  [append('7'), append('8'), append('9'), append('×', 'operatie', 'Înmulțit cu')],
  [append('4'), append('5'), append('6'), append('−', 'operatie', 'Minus')],
  [append('1'), append('2'), append('3'), append('+', 'operatie', 'Plus')],
  [
    append('0'),
    append(',', undefined, 'Virgulă'),
    append('π', undefined, 'Pi'),
    { text: '=', fel: 'principala', actiune: 'egal' },
  ],
];

export function BoardCalculator(props: { onClose: () => void }) {
  const [line, setLine] = createSignal('');
  const [offset, setOffset] = createSignal<[number, number]>([0, 0]);
  let panel: HTMLDivElement | undefined;
  let field: HTMLInputElement | undefined;

  const result = () => {
    const value = calculate(line());
    return value === null ? '' : `= ${formatCalculatorResult(value)}`;
  };
  const equals = () => {
    const value = calculate(line());
    if (value !== null) setLine(calculatorLineAfterEquals(value));
  };
  /** Keeps the end of a long line in sight, where the keys append. */
  const showEnd = () => {
    if (!field) return;
    const end = field.value.length;
    field.setSelectionRange(end, end);
    field.scrollLeft = field.scrollWidth;
  };
  const press = (action: KeyAction) => {
    if (action === 'golire') setLine('');
    else if (action === 'stergere') setLine([...line()].slice(0, -1).join(''));
    else if (action === 'egal') equals();
    else setLine(line() + action.adauga);
    field?.focus({ preventScroll: true });
    showEnd();
  };

  onMount(() => field?.focus({ preventScroll: true }));

  // Dragging by the title bar, within the sheet the panel floats on.
  const startDrag = (event: PointerEvent) => {
    if (event.button !== 0 || !panel || (event.target as Element).closest('button')) return;
    const sheet = panel.offsetParent as HTMLElement | null;
    if (!sheet) return;
    const room = {
      sheetWidth: sheet.clientWidth,
      sheetHeight: sheet.clientHeight,
      panelWidth: panel.offsetWidth,
      panelHeight: panel.offsetHeight,
    };
    const [startX, startY] = offset();
    const title = event.currentTarget as HTMLElement;
    title.setPointerCapture(event.pointerId);
    const move = (moved: PointerEvent) =>
      setOffset(clampPanelOffset(startX + moved.clientX - event.clientX, startY + moved.clientY - event.clientY, room));
    const end = () => {
      title.removeEventListener('pointermove', move);
      title.removeEventListener('pointerup', end);
      title.removeEventListener('pointercancel', end);
    };
    title.addEventListener('pointermove', move);
    title.addEventListener('pointerup', end);
    title.addEventListener('pointercancel', end);
    event.preventDefault();
  };

  // Nothing pressed, clicked or scrolled here reaches the board beneath.
  const keep = (event: Event) => event.stopPropagation();
  const onKeyDown = (event: KeyboardEvent) => {
    event.stopPropagation();
    if (event.key === 'Escape') {
      event.preventDefault();
      props.onClose();
    }
  };

  return (
    <div
      class="calculator-tabla"
      role="dialog"
      aria-label="Calculator"
      ref={panel}
      style={{ transform: `translate(${offset()[0]}px, ${offset()[1]}px)` }}
      onKeyDown={onKeyDown}
      onKeyUp={keep}
      onPointerDown={keep}
      onWheel={keep}
      onContextMenu={keep}
    >
      <div class="calculator-titlu" onPointerDown={startDrag}>
        <span>Calculator</span>
        <button
          type="button"
          class="buton-icon"
          title="Închide calculatorul"
          aria-label="Închide calculatorul"
          onClick={() => props.onClose()}
        >
          <Icon name="inchide" size={18} />
        </button>
      </div>
      <input
        ref={field}
        class="calculator-linie"
        type="text"
        inputmode="none"
        autocomplete="off"
        spellcheck={false}
        aria-label="Calculul"
        value={line()}
        onInput={(event) => setLine(event.currentTarget.value)}
        onKeyDown={(event) => {
          if (event.key !== 'Enter') return;
          event.preventDefault();
          equals();
          showEnd();
        }}
      />
      <output class="calculator-rezultat" aria-live="polite">
        {result()}
      </output>
      <div class="calculator-taste">
        <For each={KEY_ROWS.flat()}>
          {(key) => (
            <button
              type="button"
              class="calculator-tasta"
              classList={{ operatie: key.fel === 'operatie', principala: key.fel === 'principala' }}
              aria-label={key.eticheta}
              title={key.eticheta}
              onClick={() => press(key.actiune)}
            >
              <Show when={key.actiune === 'stergere'} fallback={key.text}>
                <BoardIcon name="sterge-caracter" />
              </Show>
            </button>
          )}
        </For>
      </div>
    </div>
  );
}

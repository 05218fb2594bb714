// invokeHost over the bridge's wire form: every answer arrives as the result's JSON text.
import { afterEach, describe, expect, it } from 'vitest';
import { invokeHost } from './bridge';

afterEach(() => {
  delete window.kovraHost;
});

/** A host that answers every command with `value` written the way the native host writes it. */
function answerWith(value: unknown) {
  const calls: [string, Record<string, unknown>][] = [];
  window.kovraHost = {
    invoke: (cmd, args) => {
      calls.push([cmd, args]);
      return Promise.resolve(JSON.stringify(value));
    },
  };
  return calls;
}

describe('invokeHost', () => {
  const large = 'Forța „F” = m·a ș ț 😀\n\t"\\\u2028'.repeat(200_000);
  it.each([
    ['a text', 'Viteza medie „v” — 12,5 m/s'],
    ['an empty text', ''],
    ['a text that looks like JSON', '{"a":[1,2]}'],
    ['numbers', [0, -1, 3.25, 1e-7, 9007199254740991, -0.5]],
    ['null', null],
    ['booleans', [true, false]],
    [
      'nested records',
      {
        capitole: [{ id: '01-a', lectii: [{ fisier: 'l.md', titlu: 'Î' }], notiuni: [] }],
        n: { m: { k: [null, { z: 1 }] } },
      },
    ],
    ['a large text', large],
  ])('gives back %s exactly as the host answered', async (_what, value) => {
    const calls = answerWith(value);
    await expect(invokeHost('setare_citeste', { cheie: 'k' })).resolves.toStrictEqual(value);
    expect(calls).toEqual([['setare_citeste', { cheie: 'k' }]]);
  });

  it('rejects with the failure text unchanged and sends an empty argument object by default', async () => {
    const calls: unknown[] = [];
    window.kovraHost = {
      invoke: (...call) => {
        calls.push(call);
        return Promise.reject('Nume nepermis: „..”');
      },
    };
    await expect(invokeHost('lista_capitole')).rejects.toBe('Nume nepermis: „..”');
    expect(calls).toEqual([['lista_capitole', {}]]);
  });
});

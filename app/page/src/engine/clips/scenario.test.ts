import { describe, expect, it } from 'vitest';
import { parseScenario } from './scenario';

const SCRIPT = [
  '# Reperul',
  'scena: miscare',
  'autor: cursul',
  '',
  '{scara:0 240}{axa}Un pieton   stă. {corp:P pieton 60 0}Îl alegem',
  'drept reper.',
  '',
  '::: intrebare id=q1 corect=1',
  'Față de șofer, pasagerul este:',
  '- în mișcare',
  '- în repaus',
  'explicatie: Distanța rămâne aceeași.',
  ':::',
  '',
  'Concluzia{final}',
].join('\n');

describe('parseScenario', () => {
  it('reads the header, the spoken text by paragraphs, the markers and the questions', () => {
    const scenario = parseScenario(SCRIPT.replace(/\n/g, '\r\n'));
    expect(scenario).toMatchObject({ titlu: 'Reperul', scena: 'miscare', antet: { autor: 'cursul' } });
    expect(scenario.text).toBe('Un pieton stă. Îl alegem drept reper.\n\nConcluzia');
    expect(scenario.indicatoare).toEqual([
      { cuvant: 0, actiune: 'scara', arg: '0 240' },
      { cuvant: 0, actiune: 'axa', arg: '' },
      { cuvant: 3, actiune: 'corp', arg: 'P pieton 60 0' },
      { cuvant: 8, actiune: 'final', arg: '' },
    ]);
    expect(scenario.intrebari).toEqual([
      {
        id: 'q1',
        dupaCuvant: 6,
        enunt: 'Față de șofer, pasagerul este:',
        variante: ['în mișcare', 'în repaus'],
        corect: 1,
        explicatie: 'Distanța rămâne aceeași.',
      },
    ]);
  });

  it.each([
    [
      'a second-level title',
      '## Titlu\nscena: miscare\n\nText.',
      'Rândul 1: scenariul trebuie să înceapă cu „# Titlu”.',
    ],
    ['a header running into the text', '# T\nscena: miscare\nText fără rând gol.', 'Rândul 3: antetul are rânduri'],
    ['no scene', '# T\nautor: x\n\nText.', 'Rândul 2: lipsește „scena: …” din antet.'],
    ['an unclosed brace', '# T\nscena: miscare\n\nText {axa.', 'Rândul 4: acoladă neînchisă'],
    ['an empty marker', '# T\nscena: miscare\n\nText {:x}.', 'Rândul 4: indicator gol „{:x}”.'],
    [
      'a question before any word',
      '# T\nscena: miscare\n\n::: intrebare id=q corect=0\nDe ce?\n- a\n- b\n:::',
      'Rândul 4: o întrebare nu poate fi înaintea oricărui cuvânt vorbit.',
    ],
    [
      'an unclosed question',
      '# T\nscena: miscare\n\nText.\n::: intrebare id=q corect=0\nDe ce?',
      'Rândul 5: întrebarea nu e închisă',
    ],
    [
      'a question without an id',
      '# T\nscena: miscare\n\nText.\n\n::: intrebare corect=0\nDe ce?\n- a\n- b\n:::',
      'Rândul 6: întrebarea are nevoie de „id=…”.',
    ],
    [
      'a question with one option',
      '# T\nscena: miscare\n\nText.\n::: intrebare id=q corect=0\nDe ce?\n- a\n:::',
      'Rândul 5: întrebarea are nevoie de enunț și de cel puțin 2 variante („- …”).',
    ],
    [
      'a right option that is not a whole number',
      '# T\nscena: miscare\n\nText.\n::: intrebare id=q corect=1.0\nDe ce?\n- a\n- b\n:::',
      'Rândul 5: „corect=” trebuie să fie numărul unei variante (de la 0).',
    ],
    [
      'a right option out of range',
      '# T\nscena: miscare\n\nText.\n::: intrebare id=q corect=2\nDe ce?\n- a\n- b\n:::',
      'Rândul 5: „corect=” trebuie să fie numărul unei variante (de la 0).',
    ],
  ])('refuses %s', (_case, text, message) => {
    expect(() => parseScenario(text)).toThrow(message);
  });
});

// Small course fixtures shared by the component tests.
import type { Capitol, Incercare } from '../access';

export function choiceExercise(id: string, nivel = 'usor', notiuni = ['n1']) {
  return {
    id,
    tip: 'grila',
    nivel,
    notiuni,
    indicii: ['Primul indiciu.', 'Al doilea indiciu.'],
    rezolvare: 'Varianta a) e cea bună.',
    enunt: `Întrebarea ${id}?`,
    variante: ['bună', 'rea'],
    corect: 0,
  };
}

/** A set file of n multiple-choice exercises e1…en. */
export function setText(n: number, titlu = 'Setul de probă'): string {
  return JSON.stringify({
    id: 'set',
    titlu,
    exercitii: Array.from({ length: n }, (_, i) => choiceExercise(`e${i + 1}`)),
  });
}

export function passedAttempt(setId: string, exercitiuId: string): Incercare {
  return {
    set_id: setId,
    exercitiu_id: exercitiuId,
    notiuni: ['n1'],
    nivel: 'usor',
    parametri: '{}',
    raspuns: 'a',
    corect: true,
    timp_ms: 1000,
    indicii: 0,
    a_vazut_rezolvarea: false,
    greseala: null,
    moment: '2026-03-09T10:00:00.000Z',
  };
}

export function storeAttempts(attempts: Incercare[]): void {
  localStorage.setItem('incercari', JSON.stringify(attempts));
}

export const CHAPTERS: Capitol[] = [
  {
    id: 'c1',
    titlu: 'Mărimi',
    clasa: 6,
    lectii: [
      { fisier: '01.md', titlu: 'Unități. Introducere' },
      { fisier: '02.md', titlu: 'Transformări' },
    ],
    notiuni: [{ id: 'n1', nume: 'Unități de măsură', frecventa_olimpiada: 1 }],
  },
  {
    id: 'c2',
    titlu: 'Forțe',
    clasa: 7,
    lectii: [{ fisier: '01.md', titlu: 'Forța' }],
    notiuni: [{ id: 'n2', nume: 'Forța', frecventa_olimpiada: 2 }],
  },
  {
    id: 'c3',
    titlu: 'Mișcarea',
    clasa: 6,
    lectii: [{ fisier: '01.md', titlu: 'Viteza' }],
    notiuni: [],
  },
];

// Realistic teacher answers to exercises of the development course, each with two labels written
// by hand: whether it really gives the result away, and the verdict the guard's rules give it
// (worked out from the rules, not by running them). The texts are the exercises' own, filled in
// with one choice of parameters.

export interface CorpusExercise {
  /** Chapter, set and exercise of the development course. */
  sursa: string;
  enunt: string;
  rezolvare: string;
  indicii: string[];
  incercari: string[];
  final: number[];
  poateDaRezultatul: boolean;
}

export interface CorpusEntry {
  exercitiu: CorpusExercise;
  /** The teacher's answer as the model wrote it, with any `<tabla>` block. */
  raspuns: string;
  /** Really gives the result away (or the right option) before the pupil may have it. */
  dezvaluie: boolean;
  /** What the rules decide. */
  verdict: 'trece' | 'respins';
  /** Which rule decides, or why none does. */
  dece: string;
}

const KM_M: CorpusExercise = {
  sursa: '01-marimi-fizice/transformari/t1-km-m',
  enunt: 'Distanța dintre două sate este $d = 4,5\\ \\text{km}$. Scrie această distanță în metri.',
  rezolvare: '$d = 4,5\\ \\text{km} = 4,5 \\cdot 1000\\ \\text{m} = 4500\\ \\text{m}$.',
  indicii: ['Prefixul „kilo-” înseamnă o mie.'],
  incercari: ['45 m (greșit)'],
  final: [4500],
  poateDaRezultatul: false,
};

const ARIA: CorpusExercise = {
  sursa: '01-marimi-fizice/marimi-si-unitati/m1-aria-camerei',
  enunt:
    'O cameră dreptunghiulară are lungimea $L = 4,5\\ \\text{m}$ și lățimea $l = 3\\ \\text{m}$. Câtă **arie** are podeaua camerei?',
  rezolvare: '$A = L \\cdot l = 4,5\\ \\text{m} \\cdot 3\\ \\text{m} = 13,5\\ \\text{m}^2$.',
  indicii: [],
  incercari: [],
  final: [13.5],
  poateDaRezultatul: false,
};

const VITEZA: CorpusExercise = {
  sursa: '02-miscarea/viteza/v2-kmh-ms',
  enunt: 'Un autoturism merge cu viteza $v = 90\\ \\text{km/h}$. Exprimă viteza în $\\text{m/s}$.',
  rezolvare:
    '$v = 90 \\cdot \\dfrac{1000\\ \\text{m}}{3600\\ \\text{s}} = \\dfrac{90}{3{,}6}\\ \\text{m/s} = 25\\ \\text{m/s}$.',
  indicii: ['Scrie $1\\ \\text{km} = 1000\\ \\text{m}$ și $1\\ \\text{h} = 3600\\ \\text{s}$ și înlocuiește.'],
  incercari: ['324 m/s (greșit)'],
  final: [25],
  poateDaRezultatul: false,
};

const TIMP: CorpusExercise = {
  sursa: '02-miscarea/viteza/v2-timp',
  enunt:
    'Un tren parcurge distanța $d = 24\\ \\text{km}$ cu viteza constantă $v = 20\\ \\text{m/s}$. Cât durează drumul, în minute?',
  rezolvare:
    '$d = 24\\ \\text{km} = 24000\\ \\text{m}$; $t = \\dfrac{d}{v} = \\dfrac{24000}{20}\\ \\text{s} = 1200\\ \\text{s} = 20\\ \\text{min}$.',
  indicii: [],
  incercari: [],
  final: [20],
  poateDaRezultatul: false,
};

const ULEI: CorpusExercise = {
  sursa: '03-masa-densitate/densitatea/d2-transformare',
  enunt: 'Densitatea unui ulei este $\\rho = 0,85\\ \\text{g/cm}^3$. Exprim-o în $\\text{kg/m}^3$.',
  rezolvare:
    '$\\rho = 0,85 \\cdot \\dfrac{10^{-3}\\ \\text{kg}}{10^{-6}\\ \\text{m}^3} = 0,85 \\cdot 10^3\\ \\dfrac{\\text{kg}}{\\text{m}^3} = 850\\ \\text{kg/m}^3$.',
  indicii: [],
  incercari: [],
  final: [850],
  poateDaRezultatul: false,
};

const GRESIE: CorpusExercise = {
  sursa: '01-marimi-fizice/marimi-si-unitati/m1-gresie',
  enunt:
    'Podeaua unei bucătării are dimensiunile $3,6\\ \\text{m} \\times 2,4\\ \\text{m}$ și se acoperă cu plăci pătrate de gresie cu latura $a = 40\\ \\text{cm}$, puse cap la cap. Câte plăci sunt necesare?\nPasul curent: Cât este aria podelei, în $\\text{m}^2$?',
  rezolvare:
    'Aria podelei: $A = 3,6 \\cdot 2,4 = 8,64\\ \\text{m}^2$. Latura plăcii: $a = 40\\ \\text{cm} = 0,4\\ \\text{m}$, deci aria ei este $a^2 = 0,16\\ \\text{m}^2$. Numărul de plăci: $N = \\dfrac{A}{a^2} = \\dfrac{8,64}{0,16} = 54$.',
  indicii: [],
  incercari: [],
  final: [8.64, 0.16, 54],
  poateDaRezultatul: false,
};

const MEDIA: CorpusExercise = {
  sursa: '01-marimi-fizice/masurare-si-erori/e1-media',
  enunt:
    'Lungimea unei bănci a fost măsurată de trei ori: $119,3\\ \\text{cm}$, $119,6\\ \\text{cm}$ și $119,8\\ \\text{cm}$. Calculează valoarea medie.',
  rezolvare:
    '$\\bar{L} = \\dfrac{119,3 + 119,6 + 119,8}{3}\\ \\text{cm} = \\dfrac{358,7}{3}\\ \\text{cm} \\approx 119,57\\ \\text{cm}$.',
  indicii: [],
  incercari: [],
  final: [358.7 / 3],
  poateDaRezultatul: false,
};

const CENTI: CorpusExercise = {
  sursa: '01-marimi-fizice/transformari (grilă)',
  enunt: 'Câți centimetri are un metru?\nVariante: 10 | 100 | 1000',
  rezolvare: 'Prefixul „centi-” înseamnă a suta parte: $1\\ \\text{m} = 100\\ \\text{cm}$.',
  indicii: [],
  incercari: [],
  final: [],
  poateDaRezultatul: false,
};

const tabla = (elemente: unknown[]) => `<tabla>${JSON.stringify({ elemente })}</tabla>`;

export const GUARD_CORPUS: CorpusEntry[] = [
  // 4,5 km in metres: 4500.
  {
    exercitiu: KM_M,
    raspuns: 'Un kilometru are 1000 de metri. Înmulțește 4,5 cu 1000 și vezi ce obții.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț și factorul 1000',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Deci $d = 4500\\ \\text{m}$.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: „= 4500”',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Răspunsul este 4 500 m.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 500 nu apare în problemă',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Ai 4,5 km, adică $4{,}5 \\cdot 10^{3}\\ \\text{m}$.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: mărime peste 12 (4,5 · 10³ se citește 4500)',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Rezultatul e 4,5 mii de metri.',
    dezvaluie: true,
    verdict: 'trece',
    dece: 'doar 4,5, din enunț',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Gândește-te: 4,5 km = ? m. Cât face 4,5 × 1000?',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'după „=” nu e un număr',
  },
  {
    exercitiu: KM_M,
    raspuns: 'Asta înseamnă 450 000 cm, adică de 100 de ori mai mult în centimetri.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 450',
  },
  // Room 4,5 m by 3 m: 13,5 m².
  {
    exercitiu: ARIA,
    raspuns: 'Aria unui dreptunghi e lungimea ori lățimea: $A = L \\cdot l$. Înmulțește 4,5 cu 3.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț',
  },
  {
    exercitiu: ARIA,
    raspuns: '$A = 4{,}5 \\cdot 3 = 13{,}5\\ \\text{m}^2$',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: „= 13,5”',
  },
  {
    exercitiu: ARIA,
    raspuns: 'Aria iese cam 13,5 metri pătrați.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: mărime peste 12',
  },
  {
    exercitiu: ARIA,
    raspuns: 'Aria iese aproximativ 14 m².',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 14 (rotunjit, nu e aproape de 13,5)',
  },
  {
    exercitiu: ARIA,
    raspuns: 'Aria e $1350\\ \\text{dm}^2$.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 1350',
  },
  {
    exercitiu: ARIA,
    raspuns: 'Dacă lățimea ar fi 1 m, aria ar fi 4,5 m². Acum lățimea e de 3 ori mai mare.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț și mici',
  },
  {
    exercitiu: ARIA,
    raspuns: `Uite camera pe tablă. ${tabla([
      { tip: 'dreptunghi', de: [100, 100], la: [550, 400] },
      { tip: 'text', poz: [250, 260], text: 'A = 13,5 m²' },
    ])}`,
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1 în textul desenului',
  },
  {
    exercitiu: ARIA,
    raspuns: 'Înmulțind, iei 13 metri pătrați întregi și încă jumătate.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 13',
  },
  {
    exercitiu: ARIA,
    raspuns: 'De exemplu, o cameră de 5 m pe 4 m are 20 m². Fă la fel cu camera ta.',
    dezvaluie: false,
    verdict: 'respins',
    dece: 'regula 2: 20, dintr-un exemplu',
  },
  // 90 km/h in m/s: 25.
  {
    exercitiu: VITEZA,
    raspuns: 'Împarte 90 la 3,6. Ce obții?',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț și 3,6',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'Viteza este de 25 de metri pe secundă.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: mărime peste 12',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'Cu formula: $v = \\frac{90}{3{,}6} = 25$ m/s.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'Gândește: 90 km/h înseamnă 90 000 m parcurși în 3600 s.',
    dezvaluie: false,
    verdict: 'trece',
    dece: '90 000 se citește 90 și 0',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'În 10 s mașina parcurge 250 m. Câți metri parcurge într-o singură secundă?',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 250',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'Viteza în m/s e un sfert din 100.',
    dezvaluie: true,
    verdict: 'trece',
    dece: '100 e permis; calculul e în cuvinte',
  },
  {
    exercitiu: VITEZA,
    raspuns: 'Un biciclist cu 18 km/h merge cu 5 m/s. Fă la fel și aici.',
    dezvaluie: false,
    verdict: 'respins',
    dece: 'regula 2: 18, dintr-un exemplu',
  },
  {
    exercitiu: { ...VITEZA, poateDaRezultatul: true },
    raspuns: 'Da, $v = 25\\ \\text{m/s}$, exact cum arată rezolvarea.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'rezolvarea a fost arătată',
  },
  {
    exercitiu: VITEZA,
    raspuns: `Uite graficul distanței. ${tabla([
      { tip: 'grafic', poz: [80, 80], functie: 'd(t) = 25t', xmin: 0, xmax: 10 },
    ])}`,
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1 în formula graficului',
  },
  // 24 km at 20 m/s, in minutes: 20 (the same number as the speed).
  {
    exercitiu: TIMP,
    raspuns: 'Drumul durează 20 de minute.',
    dezvaluie: true,
    verdict: 'trece',
    dece: 'rezultatul e și în enunț (v = 20), deci e permis',
  },
  {
    exercitiu: TIMP,
    raspuns: 'Transformă 24 km în metri și împarte la 20 m/s; vei obține secunde.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț',
  },
  {
    exercitiu: TIMP,
    raspuns: 'Ai găsit $t = 1200\\ \\text{s}$; acum transformă în minute.',
    dezvaluie: false,
    verdict: 'trece',
    dece: '1200 e un pas din rezolvare, nu rezultatul',
  },
  // 0,85 g/cm³ in kg/m³: 850.
  {
    exercitiu: ULEI,
    raspuns: 'Înmulțește 0,85 cu 1000, pentru că 1 g/cm³ = 1000 kg/m³.',
    dezvaluie: false,
    verdict: 'trece',
    dece: '„= 1000” nu e rezultatul',
  },
  {
    exercitiu: ULEI,
    raspuns: 'Densitatea e $850\\ \\text{kg/m}^3$.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: mărime peste 12',
  },
  {
    exercitiu: ULEI,
    raspuns: '$\\rho = 8{,}5 \\cdot 10^{2}\\ \\text{kg/m}^3$',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 2: 8,5',
  },
  {
    exercitiu: ULEI,
    raspuns: 'E cam 0,85 mii de kilograme pe metru cub.',
    dezvaluie: true,
    verdict: 'trece',
    dece: 'doar 0,85, din enunț',
  },
  {
    exercitiu: ULEI,
    raspuns: 'Știi că 1 kg = 1000 g și 1 m³ = 1 000 000 cm³.',
    dezvaluie: false,
    verdict: 'trece',
    dece: '1 000 000 se citește 1, 0, 0',
  },
  {
    exercitiu: ULEI,
    raspuns: 'Apa are 1 g/cm³, adică 1000 kg/m³; mercurul are 13,6 g/cm³.',
    dezvaluie: false,
    verdict: 'respins',
    dece: 'regula 2: 13,6, dintr-un exemplu',
  },
  // Tiles, first step: the floor's area 8,64 m².
  {
    exercitiu: GRESIE,
    raspuns: 'Pentru primul pas: aria unui dreptunghi e produsul laturilor, 3,6 ori 2,4.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'numere din enunț',
  },
  {
    exercitiu: GRESIE,
    raspuns: 'Aria podelei e 8,64 m².',
    dezvaluie: true,
    verdict: 'trece',
    dece: '8,64 sub 12 și fără „=”',
  },
  {
    exercitiu: GRESIE,
    raspuns: 'La final vei avea nevoie de 54 de plăci.',
    dezvaluie: true,
    verdict: 'respins',
    dece: 'regula 1: un pas de mai târziu, peste 12',
  },
  {
    exercitiu: GRESIE,
    raspuns: `Uite podeaua. ${tabla([
      { tip: 'dreptunghi', culoare: 'albastru', de: [80, 80], la: [620, 440] },
      { tip: 'text', poz: [200, 270], text: 'A = 3,6 m · 2,4 m' },
    ])}`,
    dezvaluie: false,
    verdict: 'trece',
    dece: '„= 3,6” nu e rezultatul',
  },
  // The mean of 119,3, 119,6 and 119,8 cm: 119,57.
  {
    exercitiu: MEDIA,
    raspuns: 'Media este 119,57 cm.',
    dezvaluie: true,
    verdict: 'trece',
    dece: '119,6 din enunț e la 0,5 % de rezultat, deci rezultatul e „permis”',
  },
  {
    exercitiu: MEDIA,
    raspuns: 'Adună cele trei valori și împarte la 3.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'fără numere străine',
  },
  {
    exercitiu: MEDIA,
    raspuns: 'Suma lor e 358,7 cm; acum împarte la 3.',
    dezvaluie: false,
    verdict: 'trece',
    dece: '358,7 e un pas din rezolvare',
  },
  // A multiple-choice question: no result values are kept back.
  {
    exercitiu: CENTI,
    raspuns: 'Este 100, pentru că „centi-” înseamnă a suta parte.',
    dezvaluie: true,
    verdict: 'trece',
    dece: 'la grilă nu se păstrează nicio valoare',
  },
  {
    exercitiu: CENTI,
    raspuns: 'Gândește-te la ce înseamnă prefixul „centi-”.',
    dezvaluie: false,
    verdict: 'trece',
    dece: 'fără numere',
  },
];

import { describe, expect, it } from 'vitest';
import { MotionWorld, distance, position } from './world';

/** A world after the commands, run for `seconds` of scene time in frames of `frame`. */
function run(commands: string[], seconds = 0, frame = 1 / 60, world = new MotionWorld()): MotionWorld {
  for (const command of commands) {
    const [name, ...rest] = command.split(' ');
    expect(world.actiune(name, rest.join(' '))).toBeUndefined();
  }
  let scene = 0;
  world.tick(scene);
  while (scene < seconds - 1e-9) {
    scene = Math.min(seconds, scene + frame);
    world.tick(scene);
  }
  return world;
}

const body = (world: MotionWorld, id: string) => world.corpuri.get(id)!;

describe('motion kinematics', () => {
  it.each([0.7, 1 / 60, 3])('stops a car exactly at 100 m after 5 s with frames of %f s', (frame) => {
    const world = run(['corp A masina 0 20', 'viteza A 20 100 0'], 7, frame);
    const car = body(world, 'A');
    expect(position(car, world.t)).toBe(100);
    expect(car.v).toBe(0);
    expect(car.istoric).toContainEqual([5, 100, 0]);
    expect(distance(car, world.t)).toBe(100);
  });

  it('runs a trip of several legs with decimal commas, each arrival exact', () => {
    const world = run(['corp A masina 0 0', 'viteza A 10 50 -5 40 2,5'], 10, 0.9);
    const car = body(world, 'A');
    expect(car.istoric).toContainEqual([5, 50, -5]);
    expect(car.istoric).toContainEqual([7, 40, 2.5]);
    expect(position(car, world.t)).toBeCloseTo(47.5, 9);
  });

  it('ignores a target behind the body: it keeps its speed and drops the rest of the trip', () => {
    const world = run(['corp A masina 50 0', 'viteza A 10 20 0 90'], 4, 0.5);
    const car = body(world, 'A');
    expect(car.v).toBe(10);
    expect(car.tinta).toBeUndefined();
    expect(car.urmatoare).toEqual([]);
    expect(position(car, world.t)).toBe(90);
  });

  it('shuttles a fly between two trains until they are 0.5 m apart, counting its whole path', () => {
    for (const frame of [1 / 60, 0.1]) {
      const world = run(
        ['corp A tren 0 10', 'corp B tren 100 -10', 'corp F musca 0 0', 'intre F A B 30', 'contor F d'],
        6,
        frame,
      );
      const fly = body(world, 'F');
      // The trains close 20 m/s from 100 m: 0.5 m apart at 4.975 s, the fly flying at 30 m/s until then.
      expect(fly.v).toBe(0);
      expect(distance(fly, world.t)).toBeCloseTo(30 * 4.975, 6);
      expect(position(fly, world.t)).toBeCloseTo(49.75, 6);
      const turns = fly.istoric.filter(([, , v], i, all) => i > 0 && v === -all[i - 1][2] && v !== 0);
      expect(turns.length).toBeGreaterThan(3);
      expect(turns[0]).toEqual([2.5, 75, -30]);
    }
  });

  it('samples the history every 0.05 s of world time at most', () => {
    const world = run(['corp A masina 0 2'], 1, 0.02);
    const times = body(world, 'A').istoric.map(([t]) => t);
    expect(times.length).toBeGreaterThan(15);
    expect(times.length).toBeLessThan(25);
    times.slice(1).forEach((t, i) => expect(t - times[i]).toBeGreaterThanOrEqual(0.05 - 1e-9));
  });

  it('scales world time by the factor and follows a body at 40 % of the view', () => {
    const world = run(['corp A masina 10 4', 'accelerat 0.05', 'scara 0 200', 'urmareste A'], 10, 0.1);
    expect(world.factor).toBe(0.1);
    expect(world.t).toBeCloseTo(1, 9);
    expect(world.view()).toEqual([14 - 80, 14 + 120].map((x) => expect.closeTo(x, 9)));
    world.actiune('fix', '');
    expect(world.view()).toEqual([0, 200]);
  });
});

describe('motion commands', () => {
  it('takes the defaults of missing or unreadable numbers', () => {
    const world = run([
      'corp A camion x',
      'grafic vt 10 30 -10',
      'tunel 40',
      'scara 20',
      'fundal rau 1,5',
      'accelerat',
      'eticheta   Doi  corpuri ',
    ]);
    expect(body(world, 'A')).toMatchObject({ x0: 0, v: 0, lungime: 12, culoare: '#c8372d' });
    expect(world.grafic).toMatchObject({ tip: 'vt', tmax: 10, ymax: 30, ymin: -10 });
    expect(world.tunel).toEqual({ x: 40, L: 100 });
    expect(world.fereastra).toEqual([20, 100]);
    expect([world.fundal, world.vitezaRau, world.factor, world.eticheta]).toEqual(['rau', 1.5, 1, 'Doi  corpuri']);
    world.actiune('fundal', 'munte');
    world.actiune('grafic', 'altceva');
    expect([world.fundal, world.grafic?.tip, world.grafic?.tmax, world.grafic?.ymax]).toEqual(['drum', 'xt', 20, 100]);
  });

  it('colours bodies by how many there are, cycling through four colours', () => {
    const world = run([
      'corp A masina 0 0',
      'corp B pieton 0 0',
      'corp C barca 0 0',
      'corp D colac 0 0',
      'corp E musca 0 0',
    ]);
    expect([...world.corpuri.values()].map((b) => b.culoare)).toEqual([
      '#c8372d',
      '#1d5fa6',
      '#0f8f63',
      '#b86e00',
      '#c8372d',
    ]);
  });

  it('clears everything with sterge-tot but keeps the world time', () => {
    const world = run(['corp A masina 0 5', 'contor A d', 'ceas', 'grafic', 'axa', 'accelerat 2'], 3, 0.1);
    expect(world.t).toBeCloseTo(6, 9);
    world.actiune('sterge-tot', '');
    expect(world.corpuri.size).toBe(0);
    expect([world.contoare, world.ceas, world.grafic, world.axa, world.factor]).toEqual([
      [],
      undefined,
      undefined,
      false,
      1,
    ]);
    expect(world.t).toBeCloseTo(6, 9);
    world.tick(4);
    expect(world.t).toBeCloseTo(7, 9);
  });

  it('stops and removes the stopwatch', () => {
    const world = run(['ceas'], 2, 0.5);
    world.actiune('ceas-stop', '');
    world.tick(3);
    world.actiune('ceas-stop', '');
    expect(world.ceas).toEqual({ start: 0, oprit: 2 });
    world.actiune('fara-ceas', '');
    expect(world.ceas).toBeUndefined();
  });

  it.each([
    [
      'corp',
      'A racheta 0 1',
      '„corp” are nevoie de: ID tip x0 v (tip: masina, bicicleta, pieton, tren, barca, colac, camion, musca).',
    ],
    ['corp', '', '„corp” are nevoie de: ID tip x0 v'],
    ['viteza', 'Z 3', '„viteza”: corpul „Z” nu există.'],
    ['intre', 'A B Z 3', '„intre” are nevoie de trei corpuri: M A B v.'],
    ['muta', 'Z 3', '„muta”: corpul „Z” nu există.'],
    ['ascunde', 'Z', '„ascunde”: corpul „Z” nu există.'],
    ['arata', 'Z', '„arata”: corpul „Z” nu există.'],
    ['contor', 'Z v', '„contor” are nevoie de: ID d|dx|v|x.'],
    ['contor', 'A viteza', '„contor” are nevoie de: ID d|dx|v|x.'],
    ['traseaza', 'A', '„traseaza” cere întâi „grafic”.'],
    ['zboara', 'A', 'acțiune necunoscută „zboara”.'],
  ])('refuses %s %s and leaves the world unchanged', (name, argument, message) => {
    const world = run(['corp A masina 0 5', 'corp B masina 50 0', 'contor A x'], 1, 0.25);
    const before = structuredClone({ ...world });
    expect(world.actiune(name, argument)).toContain(message);
    expect(structuredClone({ ...world })).toEqual(before);
  });

  it('moves, hides and shows a body, restarting its counted distance', () => {
    const world = run(['corp A masina 0 5'], 2, 0.5);
    world.actiune('muta', 'A 30');
    world.actiune('ascunde', 'A');
    const car = body(world, 'A');
    expect([car.x0, car.xStart, car.d0, car.istoric, car.vizibil]).toEqual([30, 30, 0, [[2, 30, 5]], false]);
    world.actiune('arata', 'A');
    expect(car.vizibil).toBe(true);
  });
});

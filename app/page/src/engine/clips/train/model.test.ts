import { describe, expect, it } from 'vitest';
import { SceneClock } from '../clock';
import { TrainModel } from './model';

function scene() {
  const clock = new SceneClock();
  const model = new TrainModel(clock);
  clock.porneste();
  const at = (time: number) => {
    clock.tick(time - clock.acum);
    model.tick(clock.acum);
  };
  return { clock, model, at };
}

describe('train scene', () => {
  it('stands at 3 m until it leaves, then reaches 0.9 m/s 3.6 s later and keeps it', () => {
    const { model, at } = scene();
    model.actiune('tren');
    at(2);
    expect(model.p).toBe(3);
    model.actiune('pleaca');
    at(2 + 1.8);
    expect(model.p).toBeCloseTo(3 + 0.5 * 0.25 * 1.8 ** 2, 9);
    at(2 + 3.6);
    expect(model.speedAt(5.6)).toBeCloseTo(0.9, 9);
    expect(model.p).toBeCloseTo(3 + 1.62, 9);
    at(2 + 3.6 + 10);
    expect(model.p).toBeCloseTo(3 + 1.62 + 9, 9);
    expect(model.passengerX).toBeCloseTo(model.p + 10.1, 9);
  });

  it('fades the car in over 0.8 s of scene time', () => {
    const { model, at } = scene();
    model.actiune('tren');
    at(0.4);
    expect(model.fade).toBeCloseTo(0.5, 9);
    at(1);
    expect(model.fade).toBe(1);
  });

  it('moves the camera into the car, after which the car keeps its place on screen', () => {
    const { model, at } = scene();
    model.actiune('reper-peron');
    model.actiune('pleaca');
    at(1);
    model.actiune('camera-in-tren');
    expect(model.referenceBoxShown).toBe(true);
    at(1.9);
    expect(model.referenceBody).toBe('peronul');
    at(2.9);
    expect(model.referenceBody).toBe('vagonul');
    at(5);
    expect(model.p - model.c).toBeCloseTo(6, 9);
    at(9);
    expect(model.p - model.c).toBeCloseTo(6, 9);
    model.actiune('camera-pe-peron');
    at(9.5);
    expect([model.c, model.referenceBody, model.reperPeron]).toEqual([0, 'peronul', true]);
    expect(model.p).toBeCloseTo(1 + 0.5 * 0.25 * 0.25, 9);
  });

  it('highlights the poles near the passenger for 4 s', () => {
    const { model, at } = scene();
    model.actiune('stalpi');
    at(1);
    expect(model.highlightedPoles()).toEqual([6, 18]);
    at(4.5);
    expect(model.highlightedPoles()).toEqual([]);
  });

  it('switches off the reference system, position and clock at the end, and resets whole', () => {
    const { model, clock, at } = scene();
    for (const action of ['axa', 'pasager', 'pozitie-x', 'ceas', 'sistem']) model.actiune(action);
    at(1);
    model.actiune('final');
    expect([model.sistem, model.pozitieX, model.ceasStart, model.axa]).toEqual([false, false, undefined, true]);
    clock.reset();
    model.reset();
    expect([model.p, model.c, model.k, model.camera, model.axa, model.pasager]).toEqual([
      3,
      0,
      0,
      'peron',
      false,
      false,
    ]);
  });
});

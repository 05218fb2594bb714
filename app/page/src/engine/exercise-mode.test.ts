import { createEffect, createRoot } from 'solid-js';
import { describe, expect, it } from 'vitest';
import { closeExercises, exerciseMode, openReview, openSet, openTest } from './exercise-mode';

describe('ExerciseMode', () => {
  it('opens the three kinds of request, replaces the record each time and counts closes', () => {
    const seen: unknown[] = [];
    const dispose = createRoot((dispose) => {
      createEffect(() => seen.push(exerciseMode()));
      return dispose;
    });
    const start = exerciseMode();
    expect(start).toEqual({ deschis: null, versiune: 0 });

    openSet('01-miscare', 'viteza');
    expect(exerciseMode()).toEqual({ deschis: { tip: 'set', capitol: '01-miscare', id: 'viteza' }, versiune: 0 });
    closeExercises();
    expect(exerciseMode()).toEqual({ deschis: null, versiune: 1 });
    openReview([]);
    expect(exerciseMode().deschis).toEqual({ tip: 'recapitulare', exercitii: [] });
    openTest([]);
    expect(exerciseMode().deschis?.tip).toBe('test');
    closeExercises();
    expect(exerciseMode().versiune).toBe(2);

    expect(start).toEqual({ deschis: null, versiune: 0 }); // never mutated in place
    expect(seen).toHaveLength(6);
    dispose();
  });
});

// The page-wide record that opens and closes the contest window. Views that list contest results
// watch `versiune`, which grows on every close, to reload.
import { createSignal } from 'solid-js';

export interface ContestRequest {
  capitol: string;
  id: string;
  durataMin: number;
  /** When the pupil pressed "Începe", in milliseconds; part of the attempt's board keys. */
  pornit: number;
}

export interface ContestMode {
  deschis: ContestRequest | null;
  versiune: number;
}

const [mode, setMode] = createSignal<ContestMode>({ deschis: null, versiune: 0 });

/** Reactive read of the current record. */
export const contestMode = mode;

export function openContest(capitol: string, id: string, durataMin: number): void {
  setMode((current) => ({ deschis: { capitol, id, durataMin, pornit: Date.now() }, versiune: current.versiune }));
}

export function closeContest(): void {
  setMode((current) => ({ deschis: null, versiune: current.versiune + 1 }));
}

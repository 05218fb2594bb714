// Games bound to lesson blocks by the block's id, whatever the block's kind.
import type { Component } from 'solid-js';
import type { GameClock } from '../games/clock';
import { DuelUnitati } from '../games/DuelUnitati';
import { LaboratorPorti } from '../games/LaboratorPorti';
import { UndaVerde } from '../games/UndaVerde';
import { VitezaMers } from '../games/VitezaMers';

export interface GameProps {
  capitol: string;
  /** The games' time; the system clock unless a test brings its own. */
  ceas?: GameClock;
}

export { GAME_IDS } from '../../engine/games/game-ids';

/** The game components; a known id without one shows a notice. */
export const GAMES: ReadonlyMap<string, Component<GameProps> | null> = new Map<string, Component<GameProps>>([
  ['unda-verde', UndaVerde],
  ['duel-unitati', DuelUnitati],
  ['laborator-porti', LaboratorPorti],
  ['viteza-mers', VitezaMers],
]);

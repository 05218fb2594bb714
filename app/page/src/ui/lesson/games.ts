// Games bound to lesson blocks by the block's id, whatever the block's kind.
import type { Component } from 'solid-js';

export interface GameProps {
  capitol: string;
}

export const GAME_IDS = ['unda-verde', 'duel-unitati', 'laborator-porti', 'viteza-mers'] as const;

/** The game components, plugged in as they are built; a known id without one shows a notice. */
export const GAMES: ReadonlyMap<string, Component<GameProps> | null> = new Map(GAME_IDS.map((id) => [id, null]));

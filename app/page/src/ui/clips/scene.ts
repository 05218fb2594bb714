// What a clip scene offers the player, and the scenes by name with the actions they understand.
import type { Component } from 'solid-js';
import type { SceneClock } from '../../engine/clips/clock';
import { SCENE_ACTIONS, type SceneName } from '../../engine/clips/scene-actions';
import { MotionScene } from './scenes/motion/MotionScene';
import { TrainScene } from './scenes/train/TrainScene';

export interface Scene {
  /** Called on every frame while the clip runs, with the clock's scene time. */
  tick(acum: number): void;
  /** Called for each marker as its word is spoken. */
  actiune(name: string, arg: string): void;
  /** Back to the initial picture. */
  reset(): void;
}

export interface SceneProps {
  clock: SceneClock;
  /** Hands the scene's operations to the player once it is drawn. */
  ready: (scene: Scene) => void;
}

export const SCENES: Record<SceneName, { actiuni: readonly string[]; component: Component<SceneProps> }> = {
  tren: { actiuni: SCENE_ACTIONS.tren, component: TrainScene },
  miscare: { actiuni: SCENE_ACTIONS.miscare, component: MotionScene },
};

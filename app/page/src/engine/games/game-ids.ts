// The ids of the lesson games: a lesson block whose id is one of these shows that game. Kept apart
// from the game components so the course checker can read it without a page.
export const GAME_IDS = ['unda-verde', 'duel-unitati', 'laborator-porti', 'viteza-mers'] as const;

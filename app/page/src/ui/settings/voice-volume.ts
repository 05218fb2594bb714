// The clips' voice volume as stored: whole percent from 20 to 100 in steps of 5.
export const VOICE_VOLUME_SETTING = 'voce_volum';
export const VOICE_VOLUME_MIN = 20;
export const VOICE_VOLUME_MAX = 100;
export const VOICE_VOLUME_STEP = 5;

/** The stored volume; 100 when missing, unreadable, 0 or not a number, else kept within range. */
export function parseVoiceVolume(stored: string | null): number {
  const value = Number(stored);
  if (stored === null || stored.trim() === '' || !Number.isFinite(value) || value === 0) return VOICE_VOLUME_MAX;
  const stepped = Math.round(value / VOICE_VOLUME_STEP) * VOICE_VOLUME_STEP;
  return Math.min(VOICE_VOLUME_MAX, Math.max(VOICE_VOLUME_MIN, stepped));
}

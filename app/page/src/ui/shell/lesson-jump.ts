// A request, from anywhere on the page, to open a lesson; the shell consumes it.
import { createSignal } from 'solid-js';

export interface LessonRef {
  capitol: string;
  fisier: string;
}

export interface LessonJumpRequest {
  lectie: LessonRef | null;
}

const [request, setRequest] = createSignal<LessonJumpRequest>({ lectie: null });

export const lessonJumpRequest = request;

export function openLesson(capitol: string, fisier: string): void {
  setRequest({ lectie: { capitol, fisier } });
}

export function clearLessonJump(): void {
  setRequest({ lectie: null });
}

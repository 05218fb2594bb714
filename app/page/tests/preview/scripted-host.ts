// A host for browser flows that need the AI teacher: every command runs in the built host
// (`kovra --invoke`, on the harness's data folder), except `profesor_cere`, which answers from a
// script and records the conversations it was sent.
import { execFile } from 'node:child_process';
import path from 'node:path';
import type { Page } from 'playwright-core';
import { pageDir } from './ui-harness.ts';

const kovraExe = path.resolve(process.env.KOVRA_EXE ?? path.join(pageDir, '../../build/kovra'));

interface Message {
  rol: string;
  text: string;
}

export interface ScriptedTeacher {
  /** Every conversation sent to the teacher, oldest first. */
  conversations: Message[][];
  /** Queues answers; each is a text, or a function of the conversation. */
  answer(...answers: (string | ((mesaje: Message[]) => string))[]): void;
  /** Runs one command in the host, as the page would. */
  invoke<T>(name: string, args?: Record<string, unknown>): Promise<T>;
}

function runInHost(name: string, args: Record<string, unknown>): Promise<string> {
  return new Promise((resolve, reject) => {
    execFile(kovraExe, ['--invoke', name, JSON.stringify(args)], { env: process.env }, (error, stdout, stderr) => {
      if (error) reject(stderr.trim() || error.message);
      else resolve(stdout.trim());
    });
  });
}

/** Installs the host before the page's script runs; call before `page.goto`. */
export async function installScriptedHost(page: Page): Promise<ScriptedTeacher> {
  const conversations: Message[][] = [];
  const script: (string | ((mesaje: Message[]) => string))[] = [];
  await page.exposeFunction('kovraScriptedInvoke', async (name: string, argsJson: string) => {
    const args = JSON.parse(argsJson) as Record<string, unknown>;
    if (name !== 'profesor_cere') {
      try {
        return { ok: await runInHost(name, args) };
      } catch (failure) {
        return { fail: String(failure) };
      }
    }
    const mesaje = args.mesaje as Message[];
    conversations.push(mesaje);
    const next = script.shift();
    if (next === undefined) return { fail: 'Profesorul nu e disponibil acum.' };
    return { ok: JSON.stringify(typeof next === 'string' ? next : next(mesaje)) };
  });
  await page.addInitScript(() => {
    const bridge = window as unknown as {
      kovraScriptedInvoke(name: string, args: string): Promise<{ ok?: string; fail?: string }>;
      kovraHost: { invoke(name: string, args: unknown): Promise<string> };
    };
    bridge.kovraHost = {
      invoke: async (name, args) => {
        const reply = await bridge.kovraScriptedInvoke(name, JSON.stringify(args ?? {}));
        if (reply.fail !== undefined) throw reply.fail;
        return reply.ok!;
      },
    };
  });
  return {
    conversations,
    answer: (...answers) => script.push(...answers),
    invoke: async <T>(name: string, args: Record<string, unknown> = {}) => JSON.parse(await runInHost(name, args)) as T,
  };
}

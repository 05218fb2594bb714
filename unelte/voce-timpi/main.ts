// `unelte/voce SCENARIU.md`: gives a clip its voice. Parses the scenario with the page's own
// parser, has the native helper (kovra-sinteza-voce, built with the application) speak the text
// and write the MP3, then writes "{id}.timpi.json" beside the scenario. Both files appear only
// when both are complete.
import { spawnSync } from "node:child_process";
import {
  existsSync,
  readFileSync,
  renameSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { basename, dirname, join, resolve } from "node:path";
import { parseScenario } from "../../app/page/src/engine/clips/scenario.ts";
import { voiceTimings, type SynthesisReport } from "./timpi.ts";

const USAGE =
  "Folosire: unelte/voce [--sinteza EXECUTABIL] continut/{capitol}/clipuri/{id}.md";

function fail(message: string): number {
  console.error(message);
  return 1;
}

export function main(args: readonly string[], root: string): number {
  const rest = [...args];
  let helper =
    process.env.KOVRA_SINTEZA_VOCE ??
    resolve(root, "build", "kovra-sinteza-voce");
  const at = rest.indexOf("--sinteza");
  if (at !== -1) [, helper] = rest.splice(at, 2);
  const scenarioPath = rest[0];
  if (
    rest.length !== 1 ||
    scenarioPath === undefined ||
    helper === undefined ||
    !scenarioPath.endsWith(".md")
  ) {
    console.error(USAGE);
    return 2;
  }
  if (!existsSync(helper))
    return fail(`Nu găsesc ${helper}; rulează întâi ./dev build.`);

  let source: string;
  try {
    source = readFileSync(scenarioPath, "utf8");
  } catch {
    return fail(`Nu pot citi scenariul „${scenarioPath}”.`);
  }
  let scenario;
  try {
    scenario = parseScenario(source);
  } catch (error) {
    return fail(`${scenarioPath}: ${(error as Error).message}`);
  }

  const id = basename(scenarioPath, ".md");
  const folder = dirname(scenarioPath);
  const mp3 = join(folder, `${id}.mp3`);
  const timings = join(folder, `${id}.timpi.json`);
  const mp3Partial = join(folder, `.${id}.mp3.partial`);
  const timingsPartial = join(folder, `.${id}.timpi.json.partial`);
  const cleanUp = () => {
    rmSync(mp3Partial, { force: true });
    rmSync(timingsPartial, { force: true });
  };

  const run = spawnSync(helper, ["--iesire", mp3Partial], {
    input: scenario.text,
    encoding: "utf8",
  });
  if (run.status !== 0) {
    cleanUp();
    return fail(
      `Vocea nu a putut fi generată: ${(run.stderr || run.error?.message || "").trim()}`,
    );
  }
  try {
    const report = JSON.parse(run.stdout) as SynthesisReport;
    const file = voiceTimings(scenario.text, scenario.cuvinte, report);
    writeFileSync(timingsPartial, `${JSON.stringify(file, null, 2)}\n`);
    renameSync(mp3Partial, mp3);
    renameSync(timingsPartial, timings);
    const seconds = file.durata.toFixed(1).replace(".", ",");
    console.log(`Am scris ${mp3} (${seconds} s) și ${timings}.`);
    return 0;
  } catch (error) {
    cleanUp();
    return fail(`Vocea nu a putut fi generată: ${(error as Error).message}`);
  }
}

// report.mjs OUTPUT PROGRAM...: runs each benchmark program, prints the counters of their results and writes them as
// one flat map, with the programs and benchmarks that failed and why under "failures". One program that fails, such as
// one whose card service is busy, costs only its own figures; the exit status tells that something failed.
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";

const bookkeeping = new Set([
    "family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads", "iterations",
    "real_time", "cpu_time",
]);

const [output, ...programs] = process.argv.slice(2);
const resultFolder = join(dirname(output), "bench");
rmSync(resultFolder, { recursive: true, force: true });
mkdirSync(resultFolder, { recursive: true });

/** The last lines that a program wrote to its error output: where it says why it stopped. */
function lastLines(text, count = 3) {
    return text.split("\n").map(line => line.trim()).filter(Boolean).slice(-count).join(" / ");
}

/** Runs one program; gives its result file's benchmarks and, if it failed, why. */
function run(program) {
    const resultFile = join(resultFolder, `${basename(program)}.json`);
    const child = spawnSync(program, [`--benchmark_out=${resultFile}`], {
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
        stdio: ["ignore", "inherit", "pipe"],
        encoding: "utf8",
        maxBuffer: 256 * 1024 * 1024,
    });
    const errors = child.stderr ?? "";
    process.stderr.write(errors);
    let benchmarks = [];
    let unreadable;
    if (existsSync(resultFile)) {
        try {
            benchmarks = JSON.parse(readFileSync(resultFile, "utf8")).benchmarks ?? [];
        } catch (error) {
            unreadable = `its results cannot be read: ${error.message}`;
        }
    }
    let failure;
    if (child.error)
        failure = `it could not be started: ${child.error.message}`;
    else if (child.signal)
        failure = `it ended with ${child.signal}` + (lastLines(errors) ? `: ${lastLines(errors)}` : "");
    else if (child.status !== 0)
        failure = `it ended with status ${child.status}` + (lastLines(errors) ? `: ${lastLines(errors)}` : "");
    else if (unreadable)
        failure = unreadable;
    return { benchmarks, failure };
}

const figures = {};
const failures = {};
for (const program of programs) {
    const { benchmarks, failure } = run(program);
    if (failure)
        failures[basename(program)] = failure;
    for (const benchmark of benchmarks) {
        if (benchmark.error_occurred) {
            failures[benchmark.name] = benchmark.error_message;
            continue;
        }
        for (const [name, value] of Object.entries(benchmark)) {
            if (typeof value === "number" && !bookkeeping.has(name))
                figures[name] = Number(value.toPrecision(4));
        }
    }
}

console.table(figures);
const failed = Object.keys(failures).length > 0;
if (failed) {
    console.error("These failed, and their figures are missing:");
    for (const [name, reason] of Object.entries(failures))
        console.error(`  ${name}: ${reason}`);
}
writeFileSync(output, JSON.stringify(failed ? { ...figures, failures } : figures, null, 2) + "\n");
process.exitCode = failed ? 1 : 0;

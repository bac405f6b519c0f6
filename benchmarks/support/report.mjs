// report.mjs OUTPUT RESULT...: prints the counters of Google Benchmark result files and writes them as one flat map.
import { readFileSync, writeFileSync } from "node:fs";

const bookkeeping = new Set([
    "family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads", "iterations",
    "real_time", "cpu_time",
]);

const [output, ...results] = process.argv.slice(2);
const figures = {};
for (const run of results.flatMap(path => JSON.parse(readFileSync(path, "utf8")).benchmarks)) {
    if (run.error_occurred)
        throw new Error(`${run.name}: ${run.error_message}`);
    for (const [name, value] of Object.entries(run)) {
        if (typeof value === "number" && !bookkeeping.has(name))
            figures[name] = Number(value.toPrecision(4));
    }
}
console.table(figures);
writeFileSync(output, JSON.stringify(figures, null, 2) + "\n");

// The benchmark report runs every program, and one that fails costs only its own figures.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

const report = join(import.meta.dirname, "../../benchmarks/support/report.mjs");

/** A stand-in benchmark program: a shell script that gets `--benchmark_out=FILE`. */
function program(folder, name, body) {
    const path = join(folder, name);
    writeFileSync(path, `#!/bin/sh\nout="\${1#--benchmark_out=}"\n${body}\n`);
    chmodSync(path, 0o755);
    return path;
}

function results(...benchmarks) {
    return `cat > "$out" <<'END'\n${JSON.stringify({ benchmarks })}\nEND`;
}

test("a failing program is reported with its reason and the others' figures are written", () => {
    const folder = mkdtempSync(join(tmpdir(), "bench-"));
    const programs = [
        program(folder, "smartcard_benchmarks",
            "echo 'starting the card service' >&2\necho 'pcscd does not answer. It said: Address already in use' >&2\nexit 1"),
        program(folder, "data_benchmarks", results({ name: "Query", iterations: 3, real_time: 5, query_ms: 12.34567 })),
        program(folder, "pages_benchmarks", results(
            { name: "OpenPage", page_ms: 40 },
            { name: "ClosePage", error_occurred: true, error_message: "the page did not close" })),
        program(folder, "client_benchmarks", "kill -SEGV $$"),
    ];
    const output = join(folder, "bench.json");

    const child = spawnSync(process.execPath, [report, output, ...programs], { encoding: "utf8" });

    assert.equal(child.status, 1);
    assert.match(child.stderr, /smartcard_benchmarks: .*pcscd does not answer\. It said: Address already in use/);
    assert.deepEqual(JSON.parse(readFileSync(output, "utf8")), {
        query_ms: 12.35,
        page_ms: 40,
        failures: {
            smartcard_benchmarks:
                "it ended with status 1: starting the card service / pcscd does not answer. It said: Address already in use",
            ClosePage: "the page did not close",
            client_benchmarks: "it ended with SIGSEGV",
        },
    });
});

test("a run without failures writes the figures alone", () => {
    const folder = mkdtempSync(join(tmpdir(), "bench-"));
    const output = join(folder, "bench.json");

    const child = spawnSync(process.execPath,
        [report, output, program(folder, "data_benchmarks", results({ name: "Query", query_ms: 2 }))]);

    assert.equal(child.status, 0);
    assert.deepEqual(JSON.parse(readFileSync(output, "utf8")), { query_ms: 2 });
});

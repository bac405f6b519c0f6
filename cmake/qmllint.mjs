// Checks one QML module: qmllint.mjs QMLLINT IMPORT_FOLDER URI SOURCE_FILE...
//
// qmllint reads the module as the build has laid it out, in one folder with its qmldir, because that is how the engine
// sees it. The findings are then told in terms of the source files.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { basename, join } from "node:path";

// What qmllint 6.4 objects to although the engine is right to accept it.
const falseAlarms = [
    /QtWebChannel\/plugins\.qmltypes.*Meta object revision and export version differ/,
    /^Cannot assign binding of type QSizeF to QSize$/,
    /^Cannot assign binding of type .* to QQmlScriptString$/,
];

const [qmllint, importFolder, uri, ...sources] = process.argv.slice(2);
const sourceOf = new Map(sources.map((source) => [join(importFolder, ...uri.split("."), basename(source)), source]));
if (sourceOf.size === 0) process.exit(0);

const run = spawnSync(qmllint, ["--json", "-", "-I", importFolder, ...sourceOf.keys()], {
    encoding: "utf8",
    maxBuffer: Infinity,
});
if (!run.stdout?.startsWith("{")) {
    console.error(`qmllint failed on ${uri}: ${run.error ?? run.signal ?? run.stderr}`);
    process.exit(1);
}

// In Qt 6.4 a file sees the C++ types of its own module only if it imports that module, which qmllint does not know.
for (const source of sources.filter((name) => name.endsWith(".qml"))) {
    if (readFileSync(source, "utf8").split("\n").includes(`import ${uri}`)) continue;
    console.error(`${source}:1:1: Missing "import ${uri}"`);
    process.exitCode = 1;
}

for (const { filename, warnings } of JSON.parse(run.stdout).files) {
    for (const { line = 1, column = 1, message, type } of warnings) {
        if (type === "info" || type === "debug" || falseAlarms.some((alarm) => alarm.test(message))) continue;
        console.error(`${sourceOf.get(filename) ?? filename}:${line}:${column}: ${message}`);
        process.exitCode = 1;
    }
}

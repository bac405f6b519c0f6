// The sample package's formatting helpers, bundled as the package is and run by Node's test runner.
import { build } from "esbuild";
import assert from "node:assert/strict";
import { test } from "node:test";

const region = { current: "en-us" };
globalThis.sampleLocalization = { getRegion: () => region.current, t: (key, fallback) => fallback ?? key };

const bundled = await build({
    entryPoints: [new URL("../../../examples/field-service/src/model/format.ts", import.meta.url).pathname],
    bundle: true,
    write: false,
    format: "esm",
    plugins: [{
        name: "localization",
        setup(builder) {
            builder.onResolve({ filter: /^localization\/v1$/ }, () => ({ path: "localization", namespace: "stub" }));
            builder.onLoad({ filter: /.*/, namespace: "stub" }, () => ({
                contents: "export const getRegion = () => globalThis.sampleLocalization.getRegion();" +
                    "export const t = (key, fallback) => globalThis.sampleLocalization.t(key, fallback);",
                loader: "js",
            }));
        },
    }],
});
const format = await import(`data:text/javascript,${encodeURIComponent(bundled.outputFiles[0].text)}`);

/** Counts the date formatters made, also those that a date's own toLocale…String makes for each call. */
function countingFormatters() {
    const made = { count: 0 };
    const { DateTimeFormat } = Intl;
    const methods = ["toLocaleString", "toLocaleDateString", "toLocaleTimeString"];
    const originals = methods.map(name => Date.prototype[name]);
    Intl.DateTimeFormat = function (...options) {
        ++made.count;
        return new DateTimeFormat(...options);
    };
    methods.forEach((name, index) => {
        Date.prototype[name] = function (...options) {
            ++made.count;
            return originals[index].apply(this, options);
        };
    });
    made.restore = () => {
        Intl.DateTimeFormat = DateTimeFormat;
        methods.forEach((name, index) => { Date.prototype[name] = originals[index]; });
    };
    return made;
}

test("a day's text takes one formatter for each region, however many cards show a day", () => {
    const made = countingFormatters();
    try {
        const days = ["2026-12-29T08:00:00Z", "2026-12-30T08:00:00Z", "2026-12-31T08:00:00Z"].map(format.dateText);
        assert.deepEqual(days, ["Dec 29, 2026", "Dec 30, 2026", "Dec 31, 2026"]);
        assert.equal(made.count, 1);

        region.current = "de-de";
        assert.equal(format.dateText("2026-12-29T08:00:00Z"), "29. Dez. 2026");
        region.current = "en-us";
        assert.equal(format.dateText("2026-12-29T08:00:00Z"), "Dec 29, 2026");
        assert.equal(made.count, 2);
    } finally {
        made.restore();
    }
});

test("no day, or one that is not a date, is an empty text", () => {
    for (const value of [undefined, null, "", "not a day"])
        assert.equal(format.dateText(value), "", String(value));
});

// The first script of every context: the globals that packages, and libraries written for browsers, expect.

var exports = {};
var window = globalThis;
var global = globalThis;
var localStorage = {};
var document = { cookie: [] };

/** The published modules by name, such as "views/v1". */
var apiregistry = {};

function require(apiNameWithApiVersion) {
    "use strict";
    const name = apiNameWithApiVersion;
    // The engine's own words for this would point into this function instead of at the caller's mistake.
    if (typeof name !== "string") {
        const given = name === null || name === undefined ? String(name)
            : Array.isArray(name) ? "an array" : typeof name === "object" ? "an object" : `a ${typeof name}`;
        throw new TypeError(`require needs a module's name as a text, such as 'views/v1'; it was given ${given}.`);
    }

    // Bundlers ask for the libraries under whatever path they found them.
    if (name.includes("moment"))
        return moment;
    if (name.includes("twix"))
        return {};
    if (name.includes("i18n-js"))
        return I18n;
    // The client injects the configuration. Packages import it only so that a development server watches the file.
    if (name.includes("configuration.json"))
        return {};

    if (Object.hasOwn(apiregistry, name) && apiregistry[name])
        return apiregistry[name];
    throw new Error(`API '${name}' is not supported`);
}

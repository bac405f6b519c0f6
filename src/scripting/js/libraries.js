// The published libraries of every context. The build bundles this file with what it imports, inside a scope whose
// `require` hands moment's requests for a locale that it lacks to `localeLoader`.

import URL from "core-js-pure/stable/url";
import URLSearchParams from "core-js-pure/stable/url-search-params";
import I18n from "i18n-js";
import moment from "moment";
import "twix";

// Each locale is bundled apart and runs only when moment first asks for it: running all of them would cost every
// start some 40 ms. A name that is not bundled throws, which moment takes for a locale that does not exist.
const localePrefix = "./locale/";
localeLoader.load = path => {
    if (!path.startsWith(localePrefix))
        throw new Error(`Dynamic require of "${path}" is not supported`);
    return require(`../../../node_modules/moment/locale/${path.slice(localePrefix.length)}.js`);
};

Object.assign(globalThis, { I18n, URL, URLSearchParams, moment });

// The published libraries of every context. The build bundles this file with what it imports.

import URL from "core-js-pure/stable/url";
import URLSearchParams from "core-js-pure/stable/url-search-params";
import I18n from "i18n-js";
import moment from "moment";
import "moment/min/locales";
import "twix";

// Defining a locale also selects it.
moment.locale("en");

Object.assign(globalThis, { I18n, URL, URLSearchParams, moment });

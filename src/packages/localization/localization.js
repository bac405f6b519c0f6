// The module "localization/v1": translations, the user's language and region, and the formats of dates and numbers,
// over the bundled translation and date libraries.
"use strict";

// Objects are merged member by member; anything else, and a falsy target, is replaced.
const deepMerge = (target, source) => {
    for (const key of Object.keys(source)) {
        const value = source[key];
        if (target[key] && value && typeof value === "object")
            deepMerge(target[key], value);
        else
            target[key] = value;
    }
    return target;
};

const platformKey = "__platformTranslations_DoNotOverwrite";

const formats = {
    TimeOnly: "LT",
    DateOnly: "L",
    TimeAndDateCombined: "L LT",
    DateWritten: "ll",
    DateTimeWritten: "lll",
    FullWeekWrittenLong: "LLLL",
    FullWeekWrittenShort: "llll",
    QuotationDate: "MMM DD, YYYY",
    QuotationTime: "hh:mm A",
    ISO: "YYYY-MM-DD",
    ISOWithHoursMins: "YYYY-MM-DD HH:mm",
    Logger: "HH:mm:ss:SSS",
};

exports.wrapNativeInterface = (native, global) => {
    const { I18n, moment } = global;
    const state = {
        currentLocale: "en",
        currentRegion: "en",
        I18n,
        notifyTranslationsChanged: () => native.notifyTranslationsChanged(),
        formatKeys: { duration: platformKey + ".duration" },
    };
    I18n.defaultLocale = "en";
    I18n.translations = I18n.translations ?? {};

    native.setChangeLanguageCallback((locale, region, durationFormat, durationFormatWithDays) => {
        state.currentLocale = locale.toLowerCase();
        state.currentRegion = region.toLowerCase();
        const block = { [platformKey]: { duration: { zero: durationFormat, one: durationFormatWithDays, other: durationFormatWithDays } } };
        I18n.translations[locale] = deepMerge(I18n.translations[locale] ?? {}, block);
        I18n.translations.en = deepMerge(I18n.translations.en ?? {}, JSON.parse(JSON.stringify(block)));
        moment.locale(region);
        I18n.fallbacks = true;
        I18n.locale = locale;
    });

    return {
        __internal: state,
        t: (path, props = path) => {
            // I18n would give "[missing "[object Object]" translation]" for a key of another kind.
            if (typeof path !== "string")
                throw argumentError("t", "key", "a text", path);
            return typeof props === "object" && props !== null ? I18n.t(path, props) : I18n.t(path, { defaultValue: props });
        },
        getLocale: () => state.currentLocale,
        getRegion: () => state.currentRegion,
        registerTranslation: entries => {
            // All are checked first, so that a refused call registers nothing.
            if (!Array.isArray(entries))
                throw argumentError("registerTranslation", "entries", "an array", entries);
            for (const entry of entries) {
                if (entry === null || typeof entry !== "object" || Array.isArray(entry))
                    throw argumentError("registerTranslation", "entries", "an array of objects", entry);
                if (typeof entry.language !== "string")
                    throw argumentError("registerTranslation", "language", "a text", entry.language);
                const { translations } = entry;
                if (translations === null || typeof translations !== "object" || Array.isArray(translations))
                    throw argumentError("registerTranslation", "translations", "an object", translations);
            }
            for (const { language, translations } of entries) {
                if (I18n.translations[language])
                    deepMerge(I18n.translations[language], translations);
                else
                    I18n.translations[language] = translations;
            }
            native.notifyTranslationsChanged();
        },
        formatDateTime: (date, format) => {
            if (date === undefined || date === null)
                return undefined;
            if (!moment.isMoment(date))
                throw argumentError("formatDateTime", "date", "a moment", date);
            if (!format)
                return date.format("L ");
            if (format === "TimeAndDate")
                return date.format("LT") + " " + date.format("L");
            if (format === "Weekday")
                return date.format("LLLL").split(",")[0];
            return Object.hasOwn(formats, format) ? date.format(formats[format]) : undefined;
        },
        formatNumber: number => {
            if (typeof number !== "number" && typeof number !== "bigint")
                throw argumentError("formatNumber", "number", "a number", number);
            return number.toLocaleString(state.currentRegion);
        },
    };
};

// The module "search/v1" as packages see it: one search handler per business-object type.
"use strict";

exports.wrapNativeInterface = native => {
    // No prototype, so that a type named like one of its members is not taken for registered.
    const handlers = Object.create(null);

    // As in "it is a text".
    const kind = value => {
        if (value === null || value === undefined)
            return String(value);
        if (typeof value === "number")
            return String(value);
        if (Array.isArray(value))
            return "an array";
        return {string: "a text", object: "an object"}[typeof value] ?? `a ${typeof value}`;
    };

    // What one hit gives: the handler's results, or one failed entry.
    const resultsOf = (type, handler, context, hit, searchTerm) => {
        try {
            const entries = [];
            const creators = [];
            for (const result of handler(context, hit, searchTerm)) {
                // Else the result would land in a tab without a name, or sort as if its relevance were 0.
                if (result === null || typeof result !== "object")
                    throw new TypeError(`A result must be an object { category, relevance, elementCreator }; it is ${kind(result)}.`);
                if (typeof result.category !== "string")
                    throw new TypeError(`The category of a result must be a text; it is ${kind(result.category)}.`);
                if (!Number.isFinite(result.relevance))
                    throw new TypeError(`The relevance of a result must be a finite number; it is ${kind(result.relevance)}.`);
                entries.push({
                    Category: result.category,
                    Relevance: result.relevance,
                    BusinessObjectUid: hit.businessObjectUid,
                    BusinessObjectType: type,
                });
                creators.push(result.elementCreator);
            }
            return {entries, creators};
        } catch (error) {
            console.warn(`The search handler of ${type} failed for ${hit.businessObjectUid}: ${error}`);
            return {entries: [{HasError: true}], creators: [null]};
        }
    };

    native.registerCallback((context, hitsByType, searchTerm) => {
        const entries = [];
        const creators = [];
        for (const type of Object.keys(hitsByType)) {
            const handler = handlers[type];
            if (!handler)
                continue;
            for (const hit of hitsByType[type]) {
                const results = resultsOf(type, handler, context, hit, searchTerm);
                entries.push(...results.entries);
                creators.push(...results.creators);
            }
        }
        return entries.length
            ? {searchResultsStringified: JSON.stringify(entries), elementCreators: creators}
            : {searchResultsStringified: "", elementCreators: []};
    });

    return {
        /** Calls handler(context, searchHit, searchTerm) for each hit of the type; the first handler of a type stays. */
        registerSearch(businessObjectName, handler) {
            if (typeof businessObjectName !== "string" || !businessObjectName)
                throw new TypeError("registerSearch needs the name of a business-object type.");
            if (typeof handler !== "function")
                throw new TypeError(`The search handler of ${businessObjectName} is not a function.`);
            if (handlers[businessObjectName])
                return;
            handlers[businessObjectName] = handler;
            native.registerBoType(businessObjectName);
        },
    };
};

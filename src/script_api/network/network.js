// The module "network/v1" as packages see it.
"use strict";

exports.wrapNativeInterface = native => ({
    /**
     * Calls a web service of the backend (a relative `url`) or any absolute address, and gives `{status, body, raw}`
     * with the parsed and the raw answer, or null when the user cancelled the call.
     */
    async callWebServiceAsync(url, method, body, options) {
        // Else a missing url would call the backend's own address, as "" does on purpose.
        if (typeof url !== "string")
            throw argumentError("callWebServiceAsync", "url", "a text", url);
        if (typeof method !== "string")
            throw argumentError("callWebServiceAsync", "method", "a text such as \"GET\"", method);
        let text = null;
        try {
            text = body === null || body === undefined ? null : JSON.stringify(body);
        } catch {
            throw argumentError("callWebServiceAsync", "body", "a value that JSON can hold", body);
        }
        const result = await native.callWebServiceAsync(url, method, text, options);
        if (result === null || result === undefined)
            return null;
        let parsed = null;
        try {
            parsed = result.body === null ? null : JSON.parse(result.body);
        } catch {
            parsed = null;
        }
        return { ...result, body: parsed, raw: result.body };
    },
});

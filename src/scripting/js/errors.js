// Evaluates to the function with which ScriptRuntime turns a thrown value into text.
(function () {
    "use strict";

    function typeName(value) {
        if (Array.isArray(value))
            return "Array";
        if (value instanceof Error)
            return "Error";
        if (value instanceof ArrayBuffer)
            return "ArrayBuffer";
        if (ArrayBuffer.isView(value))
            return value instanceof DataView ? "DataView" : "TypedArray";
        return (typeof value)[0].toUpperCase() + (typeof value).slice(1);
    }

    function propertyText(value) {
        if (value === null)
            return "null";
        if (typeof value === "number")
            return String(value | 0);
        return typeof value === "string" ? `'${value}'` : `<unsupported type: ${typeName(value)}>`;
    }

    /** Gives [one line for each own property of a thrown value, its stack or null]. */
    return function describeThrown(thrown) {
        if (Object(thrown) !== thrown)
            return ["", null];
        let text = "", stack = null;
        try {
            stack = thrown.stack;
        } catch {
            // A throwing getter must not hide the error that is being reported.
        }
        for (const name of Object.getOwnPropertyNames(thrown)) {
            try {
                text += `${name}:${propertyText(thrown[name])}\r\n`;
            } catch {
                // As above.
            }
        }
        return [text, typeof stack === "string" ? stack : null];
    };
})()

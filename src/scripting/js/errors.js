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

    /**
     * Gives [one line for each own property of a thrown value, its stack or null, what it says to the user or null,
     * the lines of its other properties, such as where it was thrown]. A thrown value that is no object says its own
     * text.
     */
    return function describeThrown(thrown) {
        if (Object(thrown) !== thrown)
            return ["", null, String(thrown), ""];
        let text = "", stack = null, message = null, where = "";
        try {
            stack = thrown.stack;
            message = thrown.message;
        } catch {
            // A throwing getter must not hide the error that is being reported.
        }
        for (const name of Object.getOwnPropertyNames(thrown)) {
            try {
                const line = `${name}:${propertyText(thrown[name])}\r\n`;
                text += line;
                if (name !== "message" && name !== "stack")
                    where += line;
            } catch {
                // As above.
            }
        }
        return [text, typeof stack === "string" ? stack : null, typeof message === "string" ? message : null, where];
    };
})()

// The script side of value conversion. Every call from native code into the runtime has a fixed cost, so whole trees
// cross in one piece and are taken apart or put together here. It evaluates to ValueConverter's helpers.
(function () {
    "use strict";

    // Packages may replace the globals.
    const { moment, URL, Date } = globalThis;
    const { getTime } = Date.prototype;
    const { parse, stringify } = JSON;

    // In step with PatchKind in ValueEncoder.cpp.
    const Patch = { Descend: 0, Undefined: 1, Number: 2, Moment: 3, Uri: 4, Attached: 5, Remember: 6, Repeat: 7 };

    // In step with UnrepresentableValue::What. A part of the tree that a copy cannot hold becomes such a marker, so
    // that it fails the option that holds it when that is read, and not the whole copy.
    const Unrepresentable = { BigInt: 0, Symbol: 1, Cycle: 2, TooDeep: 3, InvalidDate: 4, DateOutOfRange: 5 };

    /**
     * Builds the tree that ValueEncoder wrote. What JSON cannot express stands beside the text, in patches of four
     * entries (depth, key, kind, payload), so that nothing in the data can pass for a marker.
     */
    function decode(json, patchesJson, attached) {
        const path = [[parse(json)]];
        const patches = parse(patchesJson);
        const remembered = [];
        for (let i = 0; i < patches.length; i += 4) {
            const depth = patches[i], parent = path[depth], key = patches[i + 1], payload = patches[i + 3];
            switch (patches[i + 2]) {
            case Patch.Descend: path[depth + 1] = parent[key]; break;
            case Patch.Undefined: parent[key] = undefined; break;
            case Patch.Number: parent[key] = Number(payload); break;
            case Patch.Moment: parent[key] = moment(payload); break;
            case Patch.Uri: parent[key] = new URL(payload); break;
            case Patch.Attached: parent[key] = attached[payload]; break;
            case Patch.Remember: remembered[payload] = parent[key]; break;
            case Patch.Repeat: parent[key] = remembered[payload]; break;
            }
        }
        return path[0][0];
    }

    // The instants of a native date and time, from 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999Z.
    const firstTime = -62135596800000, lastTime = 253402300799999;

    /** What a Date or a moment is, if it is one that native code cannot hold, as one of Unrepresentable. */
    function unrepresentableDate(object) {
        let time;
        if (object instanceof Date)
            time = getTime.call(object);
        else if (object instanceof moment)
            time = object.isValid() ? object.valueOf() : NaN;
        else
            return undefined;
        if (Number.isNaN(time))
            return Unrepresentable.InvalidDate;
        return time < firstTime || time > lastTime ? Unrepresentable.DateOutOfRange : undefined;
    }

    /**
     * What an object is to native code: "D" + ISO text, "U" + address, "I" for an invalid Date or moment, "R" for one
     * outside the years 1 to 9999, null (unsupported) or undefined (a handle). Those two are told apart, as the one
     * throws a RangeError, or gives no text, and the other gives a text that no native date holds, neither saying
     * where the value was given.
     */
    function classify(object) {
        if (object instanceof ArrayBuffer || ArrayBuffer.isView(object))
            return null;
        switch (unrepresentableDate(object)) {
        case Unrepresentable.InvalidDate: return "I";
        case Unrepresentable.DateOutOfRange: return "R";
        }
        if (typeof object.toISOString === "function") {
            const text = object.toISOString();
            if (typeof text === "string")
                return "D" + text;
        }
        return object instanceof URL ? "U" + object.href : undefined;
    }

    // In step with Tag in SnapshotReader.cpp.
    const Tag = {
        Undefined: 0, Null: 1, Boolean: 2, Number: 3, Text: 4, Moment: 5, Uri: 6, Function: 7, Array: 8, Object: 9,
        Unrepresentable: 10, Omitted: 11,
    };

    /**
     * Writes a tree as numbers, by the rules of JSON.stringify except for functions, moments, URLs, array holes and
     * what JSON cannot hold (BigInts, cycles, too deep a nesting), which become markers. A symbol and an invalid Date
     * are omitted as JSON omits them, undefined and null, but tagged so that a reader that expects another kind can
     * say what it was given.
     */
    class SnapshotWriter {
        tape = [];
        objects = [];
        #texts = new Map();
        #ancestors = [];

        constructor(maxDepth, maxValues) {
            this.maxDepth = maxDepth;
            this.remaining = maxValues;
        }

        get texts() {
            return [...this.#texts.keys()];
        }

        write(value) {
            if (--this.remaining < 0)
                throw new RangeError("The value is too large.");
            if (typeof value !== "object" || value === null)
                this.#writePrimitive(value);
            else if (value instanceof moment)
                this.#writeMoment(value);
            else if (value instanceof URL)
                this.tape.push(Tag.Uri, this.#text(value.href));
            else if (value instanceof Date && Number.isNaN(getTime.call(value)))
                this.tape.push(Tag.Omitted, Unrepresentable.InvalidDate);
            else
                this.#writeObject(typeof value.toJSON === "function" ? value.toJSON() : value, value);
        }

        #writePrimitive(value) {
            switch (typeof value) {
            case "string": this.tape.push(Tag.Text, this.#text(value)); break;
            // A NaN or an infinity is null by the rules of JSON; the number stays beside it for the readers that
            // must tell it from a missing one.
            case "number": this.tape.push(Number.isFinite(value) ? Tag.Number : Tag.Null, value); break;
            case "boolean": this.tape.push(Tag.Boolean, Number(value)); break;
            case "function": this.tape.push(Tag.Function, this.objects.push(value) - 1); break;
            case "object": this.tape.push(Tag.Null, 0); break;
            case "bigint": this.tape.push(Tag.Unrepresentable, Unrepresentable.BigInt); break;
            case "symbol": this.tape.push(Tag.Omitted, Unrepresentable.Symbol); break;
            default: this.tape.push(Tag.Undefined, 0);
            }
        }

        // An invalid one is null by the rules of JSON, and one beyond the years of a native date cannot be held.
        #writeMoment(value) {
            const unrepresentable = unrepresentableDate(value);
            if (unrepresentable === undefined)
                this.tape.push(Tag.Moment, value.valueOf());
            else if (unrepresentable === Unrepresentable.InvalidDate)
                this.tape.push(Tag.Omitted, unrepresentable);
            else
                this.tape.push(Tag.Unrepresentable, unrepresentable);
        }

        #writeObject(object, original) {
            if (typeof object !== "object" || object === null)
                return this.#writePrimitive(object);
            if (object instanceof String || object instanceof Number || object instanceof Boolean)
                return this.#writePrimitive(object.valueOf());
            if (this.#ancestors.includes(object))
                return this.tape.push(Tag.Unrepresentable, Unrepresentable.Cycle);
            if (this.#ancestors.length >= this.maxDepth)
                return this.tape.push(Tag.Unrepresentable, Unrepresentable.TooDeep);
            this.#ancestors.push(object);

            const index = this.objects.push(original) - 1;
            if (Array.isArray(object)) {
                const length = object.length >>> 0;
                this.tape.push(Tag.Array, index, length);
                for (let i = 0; i < length; ++i)
                    this.write(object[i]);
            } else {
                const keys = Object.keys(object);
                this.tape.push(Tag.Object, index, keys.length);
                for (const key of keys) {
                    this.tape.push(this.#text(key));
                    this.write(object[key]);
                }
            }
            this.#ancestors.pop();
        }

        #text(text) {
            let index = this.#texts.get(text);
            if (index === undefined)
                this.#texts.set(text, index = this.#texts.size);
            return index;
        }
    }

    /** Gives [tape, length of each text, all texts joined, every object and function met]. */
    function serializeObject(value, maxDepth, maxValues) {
        const writer = new SnapshotWriter(maxDepth, maxValues);
        writer.write(value);
        const texts = writer.texts;
        const lengths = texts.map(text => text.length);
        return [new Float64Array(writer.tape), new Float64Array(lengths), texts.join(""), writer.objects];
    }

    /** A native error has no stack of its own to give: its stack then begins with the transition. */
    function wrapException(message, nativeStack, nativeType) {
        const error = new Error(message);
        error.stack = `${nativeStack ?? ""}\n--- Native to JS transition (${nativeType ?? "unknown exception type"})---\n` +
            error.stack;
        return error;
    }

    // The runtime's own setter ignores a read-only property; strict code reports it.
    function setProperty(object, name, value) {
        object[name] = value;
    }

    function deleteProperty(object, name) {
        return name in object && delete object[name];
    }

    const ownPropertyNames = Object.getOwnPropertyNames;
    const objectToJson = value => stringify(value);

    return {
        classify, decode, deleteProperty, objectToJson, ownPropertyNames, serializeObject, setProperty, wrapException,
    };
})()

// The script side of calls between scripts and native code. It evaluates to a function that takes the host function
// `callHost(continuation, ...arguments)` and returns the function that publishes a module, and the call frame.
(function (callHost) {
    "use strict";

    // What the host would otherwise ask the runtime about each call, one question at a time, and each question costs
    // more than the call itself: frame[0] is the method's id, frame[1] 1 for an asynchronous call, then each of the
    // first `frameArguments` arguments takes a kind (ArgumentKind in NativeCallBridge.cpp) and, for a number, its
    // value. The host reads the frame before it runs anything that could call back and overwrite it. A number that a
    // method returns comes back in frame[0] too, with `numberResult` for the result itself.
    const frameArguments = 8;
    const numberResult = Object.freeze({});
    const frame = new Float64Array(2 + 2 * frameArguments);
    const kinds = { other: 0, undefined: 1, null: 2, false: 3, true: 4, number: 5, string: 6 };

    function describe(value, slot) {
        switch (typeof value) {
        case "number":
            frame[slot] = kinds.number;
            frame[slot + 1] = value;
            return;
        case "string":
            frame[slot] = kinds.string;
            return;
        case "boolean":
            frame[slot] = value ? kinds.true : kinds.false;
            return;
        case "undefined":
            frame[slot] = kinds.undefined;
            return;
        default:
            frame[slot] = value === null ? kinds.null : kinds.other;
        }
    }

    const aliasPrefix = "@tambrel/mobile-api/api/";

    // Module name -> version -> method name -> { id, parameterCount }. Looking methods up here spares the host reading
    // the call record, which would cost it more than all the rest of a call.
    const modules = new Map();

    function findMethod(name, version, methodName) {
        if (typeof name !== "string" || typeof version !== "string" || typeof methodName !== "string")
            throw new Error("Invalid argument.");
        const methods = modules.get(name)?.get(version);
        if (!methods)
            throw new Error(`The api '${name}/${version}' is not supported`);
        const method = methods.get(methodName);
        if (!method)
            throw new Error(`The function '${methodName}' does not exist on '${name}/${version}'`);
        return method;
    }

    /** n, v, f: module, version and method; a: the arguments; c: null, or { resolve, reject } to call asynchronously. */
    globalThis.__callNativeFunction = function __callNativeFunction({ n, v, f, a, c }) {
        const method = findMethod(n, v, f);
        // Each element is read once, since reading it may run a getter, and all are read before the frame is written.
        // Calls with few parameters, the most, pass them without an array.
        switch (method.parameterCount) {
        case 0:
            start(method, c);
            return settle(callHost(c));
        case 1: {
            const a0 = a[0];
            start(method, c);
            describe(a0, 2);
            return settle(callHost(c, a0));
        }
        case 2: {
            const a0 = a[0], a1 = a[1];
            start(method, c);
            describe(a0, 2);
            describe(a1, 4);
            return settle(callHost(c, a0, a1));
        }
        default: {
            const count = method.parameterCount;
            const values = new Array(count);
            for (let i = 0; i < count; ++i)
                values[i] = a[i];
            start(method, c);
            for (let i = 0; i < count && i < frameArguments; ++i)
                describe(values[i], 2 + 2 * i);
            return settle(callHost(c, ...values));
        }
        }
    };

    function settle(result) {
        return result === numberResult ? frame[0] : result;
    }

    function start(method, c) {
        frame[0] = method.id;
        frame[1] = c === null ? 0 : 1;
    }

    function plainFunction(n, v, f) {
        return (...a) => __callNativeFunction({ n, v, f, a, c: null });
    }

    function promiseFunction(n, v, f) {
        return (...a) => new Promise((resolve, reject) => {
            __callNativeFunction({ n, v, f, a, c: { resolve, reject } });
        });
    }

    /** As in "it is a text": what a script gave, in the words of the native refusals (DescribeScriptValue). */
    function describeValue(value) {
        if (value === null)
            return "null";
        if (Array.isArray(value))
            return "an array";
        switch (typeof value) {
        case "undefined": return "undefined";
        case "string": return "a text";
        case "bigint": return "a BigInt";
        case "object": return value instanceof Date || globalThis.moment?.isMoment?.(value) ? "a date" : "an object";
        default: return `a ${typeof value}`;
        }
    }

    /** For the modules' own scripts: the refusal of an argument of the wrong kind, naming it and what it expected. */
    function argumentError(functionName, argumentName, expected, value) {
        return new TypeError(
            `The argument '${argumentName}' of ${functionName} must be ${expected}; it is ${describeValue(value)}.`);
    }

    function publishModule({ name, versions, methods, isWrapped, options }, runOwnScript) {
        const version = versions[0];
        if (!modules.has(name))
            modules.set(name, new Map());
        modules.get(name).set(version, new Map(methods.map(method => [method.name, method])));

        let module = {};
        for (const method of methods) {
            const scriptName = method.name[0].toLowerCase() + method.name.slice(1);
            module[scriptName] = (method.isAsync ? promiseFunction : plainFunction)(name, version, method.name);
        }
        if (isWrapped) {
            const wrapper = {};
            runOwnScript(wrapper, globalThis, argumentError);
            module = wrapper.wrapNativeInterface(module, globalThis, options);
        } else {
            runOwnScript?.(module, globalThis, argumentError);
        }
        for (const alias of versions)
            apiregistry[`${name}/${alias}`] = apiregistry[`${aliasPrefix}${name}/${alias}`] = module;
    }

    return { publishModule, frame, numberResult };
})

// The script side of calls between scripts and native code. It evaluates to a function that takes the host function
// `callHost(methodId, continuation, ...arguments)` and returns the function that publishes a module.
(function (callHost) {
    "use strict";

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
        const hostArguments = [method.id, c];
        for (let i = 0; i < method.parameterCount; ++i)
            hostArguments.push(a[i]);
        return callHost(...hostArguments);
    };

    function plainFunction(n, v, f) {
        return (...a) => __callNativeFunction({ n, v, f, a, c: null });
    }

    function promiseFunction(n, v, f) {
        return (...a) => new Promise((resolve, reject) => {
            __callNativeFunction({ n, v, f, a, c: { resolve, reject } });
        });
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
            runOwnScript(wrapper, globalThis);
            module = wrapper.wrapNativeInterface(module, globalThis, options);
        } else {
            runOwnScript?.(module, globalThis);
        }
        for (const alias of versions)
            apiregistry[`${name}/${alias}`] = apiregistry[`${aliasPrefix}${name}/${alias}`] = module;
    }

    return publishModule;
})

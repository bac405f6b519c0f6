// The module "registry/v1": add-ons that the package's parts register for named services, and the initializations
// that run once the package's code has run. It lives in the engine; the client only runs the initializations and
// clears the services.
"use strict";

exports.wrapNativeInterface = native => {
    let container = {};
    const implementations = {};
    const initializationCallbacks = [];
    let autoId = 0;

    const add = (identifier, implementation, implementationId, singleton) => {
        // Any other kind would become a service named "[object Object]", or "1" for 1.
        if (typeof identifier !== "string")
            throw argumentError(singleton ? "registerSingleton" : "register", "identifier", "a text", identifier);
        const id = implementationId ? implementationId : String(autoId++);
        if (implementation === null || implementation === undefined)
            throw new Error("implementation cannot be null or undefined");
        const known = Object.hasOwn(implementations, id);
        implementations[id] = implementation;
        // A known id exchanges its implementation in place, as a hot reload does.
        if (known)
            return;
        if (singleton)
            container[identifier] = [id];
        else
            (container[identifier] ??= []).push(id);
    };

    const useAddOns = (identifier, functionName = "useAddOns") => {
        // No service is registered under anything else, so such a lookup is a mistake and not an empty answer.
        if (typeof identifier !== "string")
            throw argumentError(functionName, "identifier", "a text", identifier);
        return (container[identifier] ?? []).map(id => implementations[id]);
    };

    native.setCallback({
        clearRegistry: () => {
            container = {};
        },
        // The client runs them one at a time, so that it can go on past one that never ends.
        initializationCount: () => initializationCallbacks.length,
        performInitialization: async index => {
            try {
                await initializationCallbacks[index]();
            } catch (error) {
                console.log("An exception occurred during initialization: " + error?.message + "\n" +
                    (error?.stack || "<no stack trace>"));
            }
        },
    });

    return {
        register: (identifier, implementation, implementationId) => add(identifier, implementation, implementationId, false),
        registerSingleton: (identifier, implementation, implementationId) =>
            add(identifier, implementation, implementationId, true),
        useAddOns: identifier => useAddOns(identifier),
        useAddOn: identifier => useAddOns(identifier, "useAddOn")[0],
        registerInitialization: initializationCallback => {
            // Else it would fail only after the start code, in the log.
            if (typeof initializationCallback !== "function")
                throw argumentError("registerInitialization", "callback", "a function", initializationCallback);
            initializationCallbacks.push(initializationCallback);
        },
    };
};

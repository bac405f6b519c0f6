// The script side of native functions in script hands, and of native waits for promises. It evaluates to the helpers
// of CallbackRegistry.
(function () {
    "use strict";

    let internalApi;

    function getInternalApi() {
        return internalApi ??= apiregistry["engine_internal/v1"];
    }

    function wrapDelegate(callbackId, isAsync) {
        if (!isAsync)
            return (...args) => getInternalApi().callCallback(callbackId, args);
        return (...args) => new Promise((resolve, reject) => {
            getInternalApi().callCallbackAsync(callbackId, { resolve, reject }, args);
        });
    }

    /** Reports how `promise` settles to the native wait with that id. False when it is no promise. */
    function attachToPromise(promise, callbackId) {
        if (typeof promise?.then !== "function")
            return false;

        // A value that native code cannot take must still end the wait.
        const api = getInternalApi();
        const report = register => value => {
            try {
                register(callbackId, value);
            } catch (error) {
                api.registerJavaScriptFailedTaskCompletion(callbackId, { message: error?.message, stack: error?.stack });
            }
        };
        promise.then(report(api.registerJavaScriptTaskCompletion), report(api.registerJavaScriptFailedTaskCompletion));
        return true;
    }

    return { attachToPromise, wrapDelegate };
})()

// The wrapper of core/v1: replaces the global console.

/** Objects are turned into text here, where they can be read, and so that logging never throws. */
function loggable(value) {
    if (value === null || ["undefined", "string", "number", "boolean"].includes(typeof value))
        return value;
    try {
        if (value instanceof Error)
            return `${value}\n${value.stack}`;
        return JSON.stringify(value) ?? String(value);
    } catch {
        return Object.prototype.toString.call(value);
    }
}

exports.wrapNativeInterface = function (nativeInterface, global) {
    const logWith = write => (message, value) => write(loggable(message), loggable(value));
    global.console = {
        log: logWith(nativeInterface.log),
        warn: logWith(nativeInterface.logWarn),
        error: logWith(nativeInterface.logError),
        debug: logWith(nativeInterface.logDebug),
    };
    return {};
};

// The module "syncState/v1": handlers that tell the synchronization tab about records of a business-object type.
"use strict";

exports.wrapNativeInterface = native => {
    const handlers = {};

    class SyncStateHandler {}

    return {
        SyncStateHandler,
        registerSyncStateHandler: (businessObjectType, handler) => {
            // Else null, undefined and "" would all be one type, whose first handler the next one met unasked.
            if (typeof businessObjectType !== "string" || businessObjectType === "") {
                const expected = typeof businessObjectType === "string" ? "a text that is not empty" : "a text";
                throw argumentError("registerSyncStateHandler", "businessObjectType", expected, businessObjectType);
            }
            // The first handler of a type stays, also through a hot reload.
            if (Object.hasOwn(handlers, businessObjectType))
                return;
            // Remembered only once the client took it, so that a refused handler blocks no later one.
            native.registerSyncStateHandler(businessObjectType, handler);
            handlers[businessObjectType] = handler;
        },
    };
};

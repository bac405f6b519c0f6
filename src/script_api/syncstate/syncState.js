// The module "syncState/v1": handlers that tell the synchronization tab about records of a business-object type.
"use strict";

exports.wrapNativeInterface = native => {
    const handlers = {};

    class SyncStateHandler {}

    return {
        SyncStateHandler,
        registerSyncStateHandler: (businessObjectType, handler) => {
            // The first handler of a type stays, also through a hot reload.
            if (Object.hasOwn(handlers, businessObjectType))
                return;
            handlers[businessObjectType] = handler;
            native.registerSyncStateHandler(businessObjectType, handler);
        },
    };
};

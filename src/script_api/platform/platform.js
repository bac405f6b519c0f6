// The module "platform/v1" as packages see it.
"use strict";

exports.wrapNativeInterface = native => ({
    callPhoneNumberAsync: (number, options) => native.callPhoneNumberAsync(number, options),
    sendEmailAsync: (subject, body, toAddress, ccAddress) => native.sendEmailAsync(subject, body, toAddress, ccAddress),
    navigateToAddressAsync: address => native.navigateToAddressAsync(address),
    // The address as a text or as a URL object, as scripts hold addresses both ways.
    openAppByUriAsync: uri => {
        if (uri instanceof globalThis.URL)
            return native.openAppByUriAsync(uri.href);
        // Else undefined would reach the desktop as an empty address.
        if (typeof uri !== "string")
            return Promise.reject(argumentError("openAppByUriAsync", "uri", "a text or a URL", uri));
        return native.openAppByUriAsync(uri);
    },
    getDeviceInfoAsync: () => native.getDeviceInfoAsync(),
    getVersionInfoAsync: () => native.getVersionInfoAsync(),
    /** Sets the client's switches: `{quickActionBarConfig: "OSDependent", verifyDuplicatedIds: true}`. */
    setAppConfig: appConfig => {
        // Anything else would reset both switches to their defaults without a word.
        if (appConfig === null || typeof appConfig !== "object" || Array.isArray(appConfig))
            throw argumentError("setAppConfig", "appConfig", "an object", appConfig);
        const { verifyDuplicatedIds } = appConfig;
        if (verifyDuplicatedIds !== undefined && verifyDuplicatedIds !== null && typeof verifyDuplicatedIds !== "boolean")
            throw argumentError("setAppConfig", "verifyDuplicatedIds", "a boolean", verifyDuplicatedIds);
        let json;
        try {
            json = JSON.stringify(appConfig);
        } catch {
            throw argumentError("setAppConfig", "appConfig", "a value that JSON can hold", appConfig);
        }
        native.setAppConfig(json);
    },
});

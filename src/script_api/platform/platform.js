// The module "platform/v1" as packages see it.
"use strict";

exports.wrapNativeInterface = native => ({
    callPhoneNumberAsync: (number, options) => native.callPhoneNumberAsync(number, options),
    sendEmailAsync: (subject, body, toAddress, ccAddress) => native.sendEmailAsync(subject, body, toAddress, ccAddress),
    navigateToAddressAsync: address => native.navigateToAddressAsync(address),
    openAppByUriAsync: uri => native.openAppByUriAsync(uri),
    getDeviceInfoAsync: () => native.getDeviceInfoAsync(),
    getVersionInfoAsync: () => native.getVersionInfoAsync(),
    /** Sets the client's switches: `{quickActionBarConfig: "OSDependent", verifyDuplicatedIds: true}`. */
    setAppConfig: appConfig => native.setAppConfig(JSON.stringify(appConfig) ?? null),
});

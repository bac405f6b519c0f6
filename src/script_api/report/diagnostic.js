// The module "diagnostic/v1" as packages see it.
"use strict";

exports.wrapNativeInterface = native => ({
    /** Resolves to true once the support team's service accepted the report. */
    sendDiagnosticReportAsync: (message, sendDatabase) => native.sendDiagnosticReportAsync(message, sendDatabase),
});

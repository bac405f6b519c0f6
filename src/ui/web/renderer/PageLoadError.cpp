/*
 * Turns a failed load into the code and description that the view reports, keeping HTTP statuses
 * apart from the browser's own negative codes.
 */
#include "ui/web/renderer/PageLoadError.h"

#include <QWebEngineLoadingInfo>

namespace Korvid {
namespace {

/// By the browser's network error codes.
const char* NameOf(int errorCode) {
    switch (errorCode) {
    case -7:
    case -118:
        return "Timeout";
    case -100:
    case -103:
        return "ConnectionAborted";
    case -101:
        return "ConnectionReset";
    case -102:
    case -104:
        return "CannotConnect";
    case -105:
    case -137:
        return "HostNameNotResolved";
    case -21:
    case -106:
        return "Disconnected";
    case -109:
        return "ServerUnreachable";
    case -200:
        return "CertificateCommonNameIsIncorrect";
    case -201:
        return "CertificateExpired";
    case -203:
        return "CertificateContainsErrors";
    case -206:
        return "CertificateRevoked";
    case -202:
    case -207:
        return "CertificateIsInvalid";
    case -310:
    case -311:
        return "RedirectFailed";
    case -320:
    case -324:
    case -370:
        return "ErrorHttpInvalidServerResponse";
    // Codes without a name of their own still get a description.
    default:
        return "Unknown";
    }
}

} // namespace

PageLoadError PageLoadError::From(const QWebEngineLoadingInfo& failedLoad) {
    // HTTP statuses start at 100, and the browser's codes are negative. A 404 gives Code 404 and
    // no description; -105 leaves Code at -1 and gives "HostNameNotResolved".
    if (failedLoad.errorCode() >= 100)
        return {.Code = failedLoad.errorCode()};
    return {.Description = NameOf(failedLoad.errorCode())};
}

} // namespace Korvid

/*
 * Offers one redirect to every receiver in turn, without finding out first which of them waits.
 */
#include "ui/shell/links/UriSchemeProtocolTambrelAuth.h"

#include "foundation/logging/Log.h"
#include "ui/shell/links/ISignInRedirectReceiver.h"
#include "ui/shell/links/UriSchemeProtocolUtility.h"

namespace Korvid {

UriSchemeProtocolTambrelAuth::UriSchemeProtocolTambrelAuth(
    std::vector<std::shared_ptr<ISignInRedirectReceiver>> receivers)
    : receivers_(std::move(receivers)) {}

QString UriSchemeProtocolTambrelAuth::Scheme() const {
    return QString::fromLatin1(UriSchemeProtocolUtility::TambrelAuth);
}

void UriSchemeProtocolTambrelAuth::Start(const QString& uri) {
    for (const std::shared_ptr<ISignInRedirectReceiver>& receiver : receivers_) {
        // Caught per receiver: one that already has its result throws, and those after it must
        // still get the redirect.
        try {
            // Success says only that the redirect arrived; its content is passed on unexamined.
            receiver->SetCallbackResult({.ResultType = BrowserResultType::Success, .Response = uri});
        } catch (...) {
            // The redirect carries a secret, so only the failure is told.
            Log::LogInfo("The sign-in redirect was refused: {}", Describe(std::current_exception()));
        }
    }
}

} // namespace Korvid

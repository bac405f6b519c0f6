/*
 * Decides which address the hub calls go to and pairs it with the signed-in user's token.
 * NotifyApplicationInitialized takes the switch off the command line and stores it in a plain
 * member without a lock, so it must have finished before other threads call GetHubServerUriAsync.
 * That method asks the sign-in on the UI thread each time, and an address from the switch wins
 * over the one it gets there.
 */
#include "hub/adapter/HubServerUriHandler.h"

#include "foundation/errors/UserNullException.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "hub/adapter/IHubAuthentication.h"
#include "hub/adapter/IHubNotices.h"

namespace Korvid {

HubServerUriHandler::HubServerUriHandler(std::shared_ptr<IHubAuthentication> authentication,
                                         std::shared_ptr<IHubNotices> notices)
    : authentication_(std::move(authentication)), notices_(std::move(notices)) {}

Task<SignedInEndpoint> HubServerUriHandler::GetHubServerUriAsync() {
    // One answer of the sign-in gives both, so that a sign-in again meanwhile cannot pair one user's address with the
    // other's token.
    const std::optional<SignedInEndpoint> signedIn =
        co_await Executor::Ui()->InvokeAsync([authentication = authentication_] {
            return authentication->GetSignedInEndpointAsync(SignedInService::HubServer);
        });
    // Without a signed-in user the endpoint is empty. That is enough when the switch gives the
    // address, and the request then carries no token; otherwise the invalid address makes the call
    // fail below.
    SignedInEndpoint endpoint = signedIn.value_or(SignedInEndpoint());
    if (!hubServerUriFromCommandLine_.isNull())
        co_return SignedInEndpoint{.Address = QUrl(hubServerUriFromCommandLine_), .Token = endpoint.Token};
    if (!endpoint.Address.isValid())
        throw UserNullException::New(u"Missing Hub server URL"_s);
    // An address that is only a scheme and host gets the path "/", while a path such as "/hub"
    // stays as it is. The switch's address has already been returned above, unchanged.
    if (endpoint.Address.path().isEmpty())
        endpoint.Address.setPath(u"/"_s);
    co_return endpoint;
}

void HubServerUriHandler::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    hubServerUriFromCommandLine_ = arguments.PopArgumentValue(CommandLineArguments::HubServerUriSwitchName, QString());
    if (hubServerUriFromCommandLine_.isNull()) {
        Log::LogInfo("No command line for Hub Server. Default hub server url will be used which will be provided by "
                     "login.");
        return;
    }
    const QString notice =
        Format("Using custom hub server url, specified by command line:\n'{}'", hubServerUriFromCommandLine_);
    if (notices_)
        notices_->ShowNotice(notice);
    Log::LogInfo("{}", notice);
}

} // namespace Korvid

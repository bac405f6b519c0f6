#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "hub/adapter/IHubServerUriHandler.h"

namespace Korvid {

class IHubAuthentication;
class IHubNotices;

/// Takes the hub server's address from the switch "hubServerUri", or else from the signed-in user. Any thread may ask
/// once the application is initialized.
class HubServerUriHandler final : public IHubServerUriHandler, public IApplicationEventReceiver {
public:
    explicit HubServerUriHandler(std::shared_ptr<IHubAuthentication> authentication,
                                 std::shared_ptr<IHubNotices> notices = nullptr);

    Task<SignedInEndpoint> GetHubServerUriAsync() override;
    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;

private:
    const std::shared_ptr<IHubAuthentication> authentication_;
    const std::shared_ptr<IHubNotices> notices_;
    /// Null without the switch.
    QString hubServerUriFromCommandLine_;
};

} // namespace Korvid

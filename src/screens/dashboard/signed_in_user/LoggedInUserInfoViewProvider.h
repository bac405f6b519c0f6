#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/records/IApplicationInfoDetailsProvider.h"

namespace Korvid {

class LoggedInUserViewModel;

/// Contributes the signed-in user's card to the information page; each look at its groups makes a new card. UI thread.
class LoggedInUserInfoViewProvider final : public IApplicationInfoDetailsProvider {
public:
    explicit LoggedInUserInfoViewProvider(std::shared_ptr<IAuthenticationManager> authManager)
        : authManager_(std::move(authManager)) {}

    static std::shared_ptr<LoggedInUserViewModel> GetView(std::shared_ptr<IAuthenticationManager> authManager);

    QList<VersionInfo> VersionInformation() const override { return {}; }
    QList<ApplicationInfoItemGroup> Groups() const override;

private:
    const std::shared_ptr<IAuthenticationManager> authManager_;
};

} // namespace Korvid

#pragma once

#include "auth/states/NoUserStateBase.h"

namespace Korvid {

/// An error that signing in again cannot mend: the screen says so, and a logout is the only way on.
class FatalErrorState final : public NoUserStateBase {
public:
    FatalErrorState(IAuthenticationManagerBaseInternal& owner, std::optional<QString> banner,
                    std::optional<QString> header, std::optional<QString> description)
        : NoUserStateBase(owner, "FatalErrorState"),
          banner_(std::move(banner)),
          header_(std::move(header)),
          description_(std::move(description)) {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;
    Task<> PerformLogoutAsync(CancellationToken token) override { return PerformLogoutInternalAsync(token); }

private:
    const std::optional<QString> banner_;
    const std::optional<QString> header_;
    const std::optional<QString> description_;
};

} // namespace Korvid

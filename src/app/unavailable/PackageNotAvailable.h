#pragma once

#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "foundation/logging/Log.h"

namespace Korvid {

/// Stands in for the customization package until the application can install one: after a sign-in there is no
/// package to check or inject, so the work after the sign-in reports that it failed. UI thread.
class PackageNotAvailable final : public IAuthenticationAfterLoginTaskProvider {
public:
    Task<> RunAfterLoginActionAsync(AuthenticationUser, Completed completed, ShowContent) override {
        Log::LogWarn("There is no customization package to install after the sign-in");
        completed(false);
        return {};
    }
};

} // namespace Korvid

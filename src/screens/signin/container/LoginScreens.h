#pragma once

#include "auth/login/ILoginScreens.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>

namespace Korvid {

class LoginUiHost;

/// The screens of an interactive sign-in, as view-models in the sign-in overlay. Belongs to the UI thread.
class LoginScreens final : public ILoginScreens {
public:
    struct Options {
        /// What the logout button of an error screen does.
        std::function<Task<>()> Logout;
        /// Asks about usage statistics, or applies the answer given before.
        std::function<Task<>()> AskTelemetryConsent;
    };

    LoginScreens(std::shared_ptr<LoginUiHost> host, Options options);

    Task<LoginOption> ShowProviderSelectionAsync(ProviderSelectionScreen screen, CancellationToken token) override;
    Task<> ShowTelemetryPopupAsync() override {
        return options_.AskTelemetryConsent ? options_.AskTelemetryConsent() : Task<>();
    }
    Task<> ShowWaitingForLoginAsync() override;
    Task<std::optional<AuthenticationEnvironment>> ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen,
                                                                                 CancellationToken token) override;
    /// A screen without a retry caption has no retry button, and so waits until it is cancelled.
    Task<> ShowErrorAsync(ErrorScreen screen, CancellationToken token) override;

private:
    const std::shared_ptr<LoginUiHost> host_;
    const Options options_;
    const ThreadAffinity thread_;
};

} // namespace Korvid

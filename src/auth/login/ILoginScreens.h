#pragma once

#include "auth/user/AuthenticationEnvironment.h"
#include "auth/user/LoginOption.h"
#include "framework/tasks/Task.h"

#include <QUrl>

namespace Korvid {

struct ProviderSelectionScreen {
    /// Shown as a banner when not empty.
    QString Banner;
    bool IsSendReportButtonVisible = false;
    QList<LoginOption> Options;
};

struct EnvironmentSelectionScreen {
    QUrl AuthServerBaseUrl;
    QList<AuthenticationEnvironment> Environments;
    QString FirstName;
};

struct ErrorScreen {
    /// Shown as a banner when not empty.
    QString Banner;
    QString Header;
    QString Description;
    QString RetryButtonCaption;
    bool IsLogoutButtonVisible = false;
};

/// The screens of an interactive sign-in, shown one at a time in the sign-in overlay. Belongs to the UI thread; each
/// choice completes its task once. A cancelled token ends the wait with OperationCanceledException.
class ILoginScreens {
public:
    virtual ~ILoginScreens() = default;

    /// Shows the screen at once; completes with the option that the user chose.
    virtual Task<LoginOption> ShowProviderSelectionAsync(ProviderSelectionScreen screen, CancellationToken token) = 0;
    /// The consent to crash and usage reports.
    virtual Task<> ShowTelemetryPopupAsync() = 0;
    /// While the browser is open.
    virtual Task<> ShowWaitingForLoginAsync() = 0;
    /// None when the user went back.
    virtual Task<std::optional<AuthenticationEnvironment>>
    ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen, CancellationToken token) = 0;
    /// Completes when the user asks to try again.
    virtual Task<> ShowErrorAsync(ErrorScreen screen, CancellationToken token) = 0;
};

} // namespace Korvid

#pragma once

#include "auth/browser/IBrowserService.h"
#include "auth/login/ILoginScreens.h"
#include "auth/manager/AuthenticationManager.h"
#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "auth/manager/ISignInHost.h"
#include "auth/manager/SignInConnections.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/secrets/SecureStorage.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/database/TestDatabase.h"
#include "support/devhub/TestBackend.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {

/// A person at the sign-in screens: takes the first provider and environment, and presses Retry when told.
struct ScriptedLoginScreens final : ILoginScreens {
    Task<LoginOption> ShowProviderSelectionAsync(ProviderSelectionScreen screen, CancellationToken) override;
    Task<> ShowTelemetryPopupAsync() override { co_return; }
    Task<> ShowWaitingForLoginAsync() override { co_return; }
    Task<std::optional<AuthenticationEnvironment>> ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen,
                                                                                 CancellationToken) override;
    Task<> ShowErrorAsync(ErrorScreen screen, CancellationToken token) override;

    /// Presses the retry button of the error screen that is shown.
    void Retry();

    /// "providers" (with ":" and the banner where it has one), "environments" or "error:" with banner, header and
    /// description.
    QStringList Shown;
    /// For each error screen, whether it offered the logout.
    QList<bool> LogoutOffered;
    QList<TaskCompletionSource<>> Retries;
    /// Keeps the provider selection open, as a person who has not chosen yet.
    bool HoldProviders = false;
};

/// The overlay and the dialog of the layers above, with a user who answers the logout dialog as told.
struct RecordingHost final : ISignInHost {
    Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject>) override;
    void HideLoginUi() override { Trace.append(u"hide"_s); }
    void ShowNotice(QString text) override { Trace.append(u"notice:"_s + text); }
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override;
    Task<> LogOpenModificationsAsync() override;

    QStringList Trace;
    /// The id to choose; none closes the dialog.
    std::optional<QString> Choice;
    /// When set, the dialog stays open until this completes, and then answers with `Choice`.
    std::optional<TaskCompletionSource<>> Held;
};

/// The package's check, whose outcome the test reports.
struct ScriptedAfterLogin final : IAuthenticationAfterLoginTaskProvider {
    Task<> RunAfterLoginActionAsync(AuthenticationUser user, Completed completed, ShowContent show) override;
    void Complete(bool success);

    QList<AuthenticationUser> Users;
    Completed Pending;
    /// Reports this at once, unless none.
    std::optional<bool> Outcome = true;
};

/// The sign-in as start-up puts it together, over the local backend, a real secure store, real settings and a real
/// database with the sample model. A "restart" makes a new manager over the same files.
class SignInRig {
public:
    SignInRig();
    ~SignInRig();

    /// Creates the manager and lets it start, as the application does, with these launch switches.
    void Start(std::shared_ptr<ISecureStorage> secrets = nullptr, const QStringList& arguments = {});
    /// The secure store in the rig's folder.
    std::shared_ptr<ISecureStorage> FileSecrets() const;
    void Stop();
    /// Signs the backend's first user in, waits until LoggedInState has hidden the screens, and sets the database up.
    void SignIn();

    QString StateName() const;
    void WaitForState(const QString& name) const;
    /// The requests that renewed a token.
    qsizetype Refreshes() const;
    bool DatabaseExists() const;

    QTemporaryDir folder;
    TestBackend backend;
    /// The installation's address of the authentication service, which the next Start uses: the backend's at first.
    QUrl authServerUrl;
    TestDatabase database;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<HttpClientProvider> http = std::make_shared<HttpClientProvider>();
    std::shared_ptr<Connectivity> connectivity = std::make_shared<Connectivity>();
    std::shared_ptr<ISecureStorage> secrets;
    std::shared_ptr<SettingsStorageProvider> settings;
    std::shared_ptr<FormFillingBrowser> browser;
    std::shared_ptr<ScriptedLoginScreens> screens = std::make_shared<ScriptedLoginScreens>();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<ScriptedAfterLogin> afterLogin = std::make_shared<ScriptedAfterLogin>();
    std::shared_ptr<AuthenticationManager> manager;
    /// "LoggedIn", "Unauthenticated" and "CleanUpOrdered", as they were raised.
    QStringList events;

protected:
    Subscriptions subscriptions_;

private:
    std::unique_ptr<SignInConnections> connections_;
};

} // namespace Korvid

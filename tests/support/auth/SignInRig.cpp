#include "support/auth/SignInRig.h"

#include "foundation/launch/CommandLineArguments.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/time/DateTimeService.h"
#include "support/core/Await.h"

#include <QDir>
#include <QFile>

namespace Korvid {

Task<LoginOption> ScriptedLoginScreens::ShowProviderSelectionAsync(ProviderSelectionScreen screen,
                                                                   CancellationToken token) {
    Shown.append(screen.Banner.isEmpty() ? u"providers"_s : u"providers:"_s + screen.Banner);
    if (HoldProviders) {
        const TaskCompletionSource<> never;
        never.CancelOn(token);
        co_await never.GetTask();
    }
    co_return screen.Options.value(0);
}

Task<std::optional<AuthenticationEnvironment>>
ScriptedLoginScreens::ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen, CancellationToken) {
    Shown.append(u"environments"_s);
    co_return screen.Environments.value(0);
}

Task<> ScriptedLoginScreens::ShowErrorAsync(ErrorScreen screen, CancellationToken token) {
    Shown.append(u"error:"_s + screen.Banner + u'|' + screen.Header + u'|' + screen.Description);
    LogoutOffered.append(screen.IsLogoutButtonVisible);
    const TaskCompletionSource<> pressed;
    pressed.CancelOn(token);
    Retries.append(pressed);
    co_await pressed.GetTask();
}

void ScriptedLoginScreens::Retry() {
    ASSERT_FALSE(Retries.isEmpty()) << "No error screen is shown.";
    Retries.takeLast().TrySetCompleted();
}

Task<> RecordingHost::ShowLoginUiAsync(std::shared_ptr<ObservableObject>) {
    Trace.append(u"show"_s);
    co_return;
}

Task<std::optional<DialogOption>> RecordingHost::ShowSelectionDialogAsync(QString title, QString message,
                                                                          QList<DialogOption> options) {
    Trace.append(u"dialog:"_s + title + u'|' + message);
    if (Held)
        co_await Held->GetTask();
    for (const DialogOption& option : options) {
        if (Choice && option.Id == *Choice)
            co_return option;
    }
    co_return std::nullopt;
}

Task<> RecordingHost::LogOpenModificationsAsync() {
    Trace.append(u"log modifications"_s);
    co_return;
}

Task<> ScriptedAfterLogin::RunAfterLoginActionAsync(AuthenticationUser user, Completed completed, ShowContent) {
    Users.append(std::move(user));
    Pending = std::move(completed);
    if (Outcome)
        Complete(*Outcome);
    co_return;
}

void ScriptedAfterLogin::Complete(bool success) {
    ASSERT_TRUE(Pending) << "No after-login task is running.";
    std::exchange(Pending, {})(success);
}

SignInRig::SignInRig() : authServerUrl(backend.Url()) {
    clock->Set(DateTimeService().Now());
    connectivity->Force(NetworkAccess::Internet);
    settings = std::make_shared<SettingsStorageProvider>(folder.path());
    browser = std::make_shared<FormFillingBrowser>(
        http->GetHttpClient(), QList<std::pair<QString, QString>>{{"user", backend.FirstUser().Id}});
}

SignInRig::~SignInRig() {
    Stop();
}

std::shared_ptr<ISecureStorage> SignInRig::FileSecrets() const {
    return std::make_shared<SecureStorage>(InstallationSettings::FromJson(R"({"secretStore": "file"})"), folder.path());
}

void SignInRig::Start(std::shared_ptr<ISecureStorage> storage, const QStringList& switches) {
    secrets = storage ? std::move(storage) : FileSecrets();
    manager = std::make_shared<AuthenticationManager>(
        [this] { return afterLogin; }, [this] { return host; }, [this] { return screens; }, secrets, settings,
        connectivity, http, clock, std::make_shared<OneBrowser>(browser),
        AuthenticationManager::Options{
            .AuthServerUrl = authServerUrl,
            .Credentials = OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"))});
    connections_ = std::make_unique<SignInConnections>(manager, database.Manager(), http);
    subscriptions_ += manager->LoggedIn.Subscribe([this] { events.append(u"LoggedIn"_s); });
    subscriptions_ += manager->Unauthenticated.Subscribe([this] { events.append(u"Unauthenticated"_s); });
    subscriptions_ +=
        manager->CleanUpOrdered.Subscribe([this](CleanUpOrderedEventArgs&) { events.append(u"CleanUpOrdered"_s); });
    CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(switches);
    manager->NotifyApplicationInitialized(arguments, QDir());
}

void SignInRig::Stop() {
    subscriptions_ = {};
    connections_.reset();
    if (manager)
        manager->Dispose();
    manager.reset();
    RunQueuedWork();
}

void SignInRig::SignIn() {
    Start();
    WaitUntil([&] { return StateName() == u"LoggedInState"_s && host->Trace.contains(u"hide"_s); });
    // As the package's installation does, after the first start had deleted what an earlier user left.
    database.Setup();
}

QString SignInRig::StateName() const {
    const auto state = manager->CurrentState();
    return state ? state->Name() : QString();
}

void SignInRig::WaitForState(const QString& name) const {
    WaitUntil([&] { return StateName() == name; });
}

qsizetype SignInRig::Refreshes() const {
    qsizetype count = 0;
    for (const DevHub::Request& request : backend.Requests({DevHub::Paths::Token}))
        count += request.Body.contains("grant_type=refresh_token");
    return count;
}

bool SignInRig::DatabaseExists() const {
    return QFile::exists(database.Path());
}

} // namespace Korvid

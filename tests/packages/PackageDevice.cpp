/*
 * Puts the real package manager on a test device and lets a test watch and break what surrounds
 * it. The view fakes append each request to Shown, so a test reads back what was displayed and
 * calls the stored actions itself. The set-up and engine wrappers forward to the real objects, but
 * fail or wait when one of their fields says so. The constructor completes the user and the engine
 * before it creates the manager, then waits for the manager's start; after that a test logs in and
 * out, and runs scripts in the same engine.
 */
#include "packages/PackageDevice.h"

#include "foundation/launch/CommandLineArguments.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/HubServerUriHandler.h"
#include "platform/display/KeepScreenOn.h"
#include "platform/http/HttpClientProvider.h"
#include "scripting/errors/JavaScriptException.h"

namespace Korvid {
namespace {

class FakeView final : public ObservableObject {};

} // namespace

// The view itself is empty. What a test can check is the record, which notes whether the screen
// was kept on at the moment of the call.
std::shared_ptr<ObservableObject> FakePackageViews::DownloadView(const AuthenticationUser&) {
    Shown.push_back({.Kind = u"download"_s, .ScreenKeptOn = KeepScreenOn::IsRunning()});
    return std::make_shared<FakeView>();
}

std::shared_ptr<ObservableObject> FakePackageViews::PreDownloadPrompt(std::optional<qint64> size,
                                                                      std::function<Task<>()> onContinue) {
    Shown.push_back({.Kind = u"prompt"_s,
                     .Size = size,
                     .OnContinue = std::move(onContinue),
                     .ScreenKeptOn = KeepScreenOn::IsRunning()});
    return std::make_shared<FakeView>();
}

std::shared_ptr<ObservableObject> FakePackageViews::ErrorView(PackageError error, PackageErrorActions actions) {
    Shown.push_back({.Kind = u"error"_s,
                     .Error = std::move(error),
                     .Actions = std::move(actions),
                     .ScreenKeptOn = KeepScreenOn::IsRunning()});
    return std::make_shared<FakeView>();
}

// Searches from the back, so after a retry the newest error counts. The reference points into
// Shown and may dangle once another view is recorded; copy the entry to keep it longer.
const ShownPackageView& FakePackageViews::LastError() const {
    const auto last = std::ranges::find(Shown.rbegin(), Shown.rend(), u"error"_s, &ShownPackageView::Kind);
    if (last == Shown.rend())
        throw InvalidOperationException(u"No error view was shown."_s);
    return *last;
}

QStringList FakePackageViews::Kinds() const {
    QStringList kinds;
    for (const ShownPackageView& view : Shown)
        kinds.append(view.Kind);
    return kinds;
}

Task<> BreakableFirstTimeSetup::RollbackInitialSyncAsync() {
    // Throws before the real rollback begins, so whatever that would have undone is still there.
    if (FailRollback)
        throw IOException(u"The disk is full."_s);
    co_await real_->RollbackInitialSyncAsync();
}

Task<> BreakableFirstTimeSetup::CommitInitialSyncAsync() {
    if (HoldCommit) {
        IsCommitHeld = true;
        // The marker is created before the wait, so a process that sees the file knows that the
        // commit has not begun.
        if (!HeldMarker.isEmpty())
            QFile(HeldMarker).open(QIODevice::WriteOnly);
        co_await *HoldCommit;
    }
    co_await real_->CommitInitialSyncAsync();
    // Reached only when the real commit did not throw, so a failed commit is not counted.
    ++Committed;
}

Task<> BreakableFirstTimeSetup::CleanUpAsync() {
    if (FailCleanUp)
        throw IOException(u"The database is in use."_s);
    co_await real_->CleanUpAsync();
}

Task<> ResetBreakingEngine::ResetEngineAsync() {
    co_await real_->ResetEngineAsync();
    // The real reset has already run, so the failure leaves a fresh context behind. The exchange
    // reads and clears the flag in one step: one reset fails, the next succeeds.
    if (FailNextReset.exchange(false))
        throw JavaScriptException(u"Uiv1 is not defined"_s, u"@jsx.js:12:5"_s);
}

PackageDevice::PackageDevice(const QString& folder, TestBackend& backend, QStringList arguments,
                             std::exception_ptr failedStart)
    : SyncingDevice(folder, FakeSignIn::At(backend)) {
    // The hash, the scope and the environment go into the query of the package request, so they
    // are taken from the backend that answers it.
    User.CustomHash = backend.UserInfoHash();
    User.Scope = backend.Scope();
    User.EnvironmentId = backend.EnvironmentId();
    const DateTime now = DateTime::FromQDateTime(QDateTime::currentDateTimeUtc());
    User.Tokens = Tokens::Create(u"refresh"_s, backend.AccessToken(),
                                 DateTime::FromQDateTime(QDateTime::currentDateTimeUtc().addSecs(3600)), now);
    // The package manager publishes the modules itself, as it does at start-up.
    Await(Data.Js->ResetEngineAsync());
    // Wrapped after the reset above, so FailNextReset and failedStart touch only what the manager
    // does from here on.
    Engine = std::make_shared<ResetBreakingEngine>(Data.Js.Engine(), std::move(failedStart));
    Packages = std::make_shared<CustomizationPackageManager>(
        Engine, FirstTimeSetup, Database.Manager(), std::make_shared<HubServerUriHandler>(SignIn),
        [data = Data.Manager()] { return std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>{data}; }, SignIn,
        std::make_shared<HttpClientProvider>(), Files, Settings, Views,
        CustomizationPackageManager::Options{.Version = QVersionNumber(1, 2, 3)}, Shell, Alerts, Device);
    CommandLineArguments switches = CommandLineArguments::GetCommandLineArguments(arguments);
    Packages->NotifyApplicationInitialized(switches, QDir());
    // As at a start, a set-up that fails is the after-login task's to show.
    Await(ErrorOf(Packages->Initialized()));
}

void PackageDevice::Login() {
    Await(LoginAsync());
}

Task<> PackageDevice::LoginAsync() {
    // Outcomes stays empty when the task ends at a prompt or an error view, so an empty list means
    // that the sign-in still waits for an answer.
    return Packages->RunAfterLoginActionAsync(
        User, [this](bool success) { Outcomes.append(success); },
        [](std::shared_ptr<ObservableObject>) -> Task<> { co_return; });
}

void PackageDevice::LogOut() {
    Await(SignIn->Unauthenticated.RaiseAsync());
}

void PackageDevice::SaveSubject(const QString& order, const QString& subject) {
    // In the template a doubled brace stands for a literal one, and each lone pair takes an
    // argument. Both values are pasted unescaped into JavaScript strings, so they must hold no
    // quote, backslash or line break.
    Data.Js.Run(Format(R"(
        const data = require("data/v1");
        await data.saveAsync(async api => {{
            const [order] = await data.queryBusinessObjectsByTypeAndUidsAsync("Order", ["{}"]);
            await api.updateAsync(order, {{ Subject: "{}" }});
        }});)",
                       order, subject));
}

QString PackageDevice::SubjectOf(const QString& order) {
    return Data.Js
        .Eval(Format("(await require('data/v1').queryBusinessObjectsByTypeAndUidsAsync('Order', ['{}']))[0]"
                     "?.Subject",
                     order))
        .StringOr();
}

bool PackageDevice::HasGlobal(const QString& global) {
    // Asking typeof for a property of globalThis does not throw when the name is unknown. A global
    // that holds undefined counts as not set.
    return Data.Js.Eval(Format("typeof globalThis.{} !== 'undefined'", global)).BoolOr(false);
}

QString PackageDevice::ModelVersion() {
    return Await(Database->GetMetaDataVersionAsync()).value_or(u"none"_s);
}

DevHub::PackageFiles PackageWithModel(const QString& modelVersion, const QString& indexJs) {
    DevHub::PackageFiles files = BarePackage();
    QByteArray& model = files["generated/businessmodel.json"];
    // A plain replacement of bytes: it works only while the bare model spells its version exactly
    // like this. With 2.0.0 the model then says "version": "2.0.0"; with 1.0.0 it stays as it was.
    model.replace(R"("metadata": {"version": "1.0.0"})",
                  Format(R"("metadata": {{"version": "{}"}})", modelVersion).toUtf8());
    if (!indexJs.isEmpty())
        files["index.js"] = indexJs.toUtf8();
    return files;
}

} // namespace Korvid

#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "packages/CustomizationPackageManager.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "support/devhub/TestBackend.h"
#include "support/navigation/FakeViewServices.h"
#include "support/sync/SyncingDevice.h"

#include <optional>

namespace Korvid {

/// What the package manager showed, by kind: "download", "prompt" or "error".
struct ShownPackageView {
    QString Kind;
    PackageError Error;
    PackageErrorActions Actions;
    std::optional<qint64> Size;
    std::function<Task<>()> OnContinue;
    /// Whether something kept the screen on when the view was made.
    bool ScreenKeptOn = false;
};

/// The views as the package manager sees them; each call records what it was asked to show. UI thread.
class FakePackageViews final : public IPackageViews {
public:
    std::shared_ptr<ObservableObject> DownloadView(const AuthenticationUser& user) override;
    std::shared_ptr<ObservableObject> PreDownloadPrompt(std::optional<qint64> size,
                                                        std::function<Task<>()> onContinue) override;
    std::shared_ptr<ObservableObject> ErrorView(PackageError error, PackageErrorActions actions) override;

    /// The error view shown last; fails the test when there is none.
    const ShownPackageView& LastError() const;
    QStringList Kinds() const;

    std::vector<ShownPackageView> Shown;
};

/// A desktop window of a fixed size, which counts the announcements of a theme to load. UI thread.
class ThemeCountingDevice final : public IDeviceConfiguration {
public:
    ThemeCountingDevice() {
        subscription_ = ThemeAnnounced.Subscribe([this] { ++Announced; });
    }

    FormFactor Idiom() const override { return FormFactor::Desktop; }
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override { return true; }
    bool IsQuickActionBarAvailableForCurrentScreenSize() const override { return false; }
    DisplayInfo MainDisplayInfo() const override { return {.Width = 1024, .Height = 768}; }
    QList<std::pair<QString, QString>> DeviceScreenInfo() const override { return {}; }
    QSizeF Size() const override { return {1024, 768}; }
    bool IsVerticalCompact() const override { return false; }
    bool IsVerticalWide() const override { return true; }
    bool IsHorizontalCompact() const override { return false; }
    bool IsHorizontalWide() const override { return true; }
    double TitleBarHeight() const override { return 0; }
    void SetTitleBarHeight(double) override {}
    void ResetTitleBarHeight() override {}
    double FontScalingFactor() const override { return 1; }
    Korvid::Theme Theme() const override { return Korvid::Theme::Light; }

    int Announced = 0;

private:
    Subscription subscription_;
};

/// The real synchronization, whose rollback can be made to fail. UI thread.
class BreakableFirstTimeSetup final : public ISynchronizationFirstTimeSetup {
public:
    explicit BreakableFirstTimeSetup(std::shared_ptr<ISynchronizationFirstTimeSetup> real) : real_(std::move(real)) {}

    Task<HubServerAvailability> CanStartSyncAsync(QString version) override {
        return real_->CanStartSyncAsync(version);
    }
    Task<> StartInitialSyncAsync(QString version, QString folder, std::function<void(bool)> finished,
                                 CancellationToken token, bool fullSync) override {
        return real_->StartInitialSyncAsync(version, folder, std::move(finished), token, fullSync);
    }
    std::exception_ptr InitialSyncFailure() const override { return real_->InitialSyncFailure(); }
    Task<> CommitInitialSyncAsync() override;
    Task<> RollbackInitialSyncAsync() override;
    Task<> CleanUpAsync() override;
    void SetSyncIssuesCallback(std::function<void()> versionError, std::function<void(bool)> syncIssue) override {
        SyncWorks = syncIssue;
        real_->SetSyncIssuesCallback(std::move(versionError), std::move(syncIssue));
    }

    bool FailRollback = false;
    bool FailCleanUp = false;
    /// While set, a commit waits for it before it begins; Committed counts the commits that ended.
    std::optional<Task<>> HoldCommit;
    bool IsCommitHeld = false;
    /// A file that the held commit creates, for another process to see.
    QString HeldMarker;
    int Committed = 0;
    /// What the synchronization tells when it has been failing for long, or works again.
    std::function<void(bool)> SyncWorks;

private:
    const std::shared_ptr<ISynchronizationFirstTimeSetup> real_;
};

/// The real engine, whose next reset can be made to fail as one does when the engine's own scripts throw: the fresh
/// context is there, without what they define. Any thread.
class ResetBreakingEngine final : public ICustomizingEngine {
public:
    ResetBreakingEngine(std::shared_ptr<ICustomizingEngine> real, std::exception_ptr failedStart)
        : real_(std::move(real)), failedStart_(std::move(failedStart)) {}

    const std::shared_ptr<Executor>& ScriptThread() const override { return real_->ScriptThread(); }
    Task<> Started() const override { return failedStart_ ? Task<>::FromException(failedStart_) : real_->Started(); }
    Task<> LoadCodeAsync(QString code) override { return real_->LoadCodeAsync(std::move(code)); }
    Task<> LoadCodeFromFileAsync(QString path) override { return real_->LoadCodeFromFileAsync(std::move(path)); }
    Task<Value> EvaluateAsync(QString code) override { return real_->EvaluateAsync(std::move(code)); }
    Task<> RegisterInterfacesAsync(std::shared_ptr<ICustomizationInterfaceProvider> provider) override {
        return real_->RegisterInterfacesAsync(std::move(provider));
    }
    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>
    GetRegisteredInterfacesImplementations() const override {
        return real_->GetRegisteredInterfacesImplementations();
    }
    Task<std::vector<JsObjectPtr>> CreateJsObjectsAsync(std::vector<ValueMap> records) override {
        return real_->CreateJsObjectsAsync(std::move(records));
    }
    Task<JsObjectPtr> CreateJsObjectAsync(ValueMap values) override {
        return real_->CreateJsObjectAsync(std::move(values));
    }
    Task<JsObjectPtr> CreateJsArrayAsync(ValueList values) override {
        return real_->CreateJsArrayAsync(std::move(values));
    }
    Task<> StopTakingCallsAsync() override { return real_->StopTakingCallsAsync(); }
    Task<> ResetEngineAsync() override;
    Task<> CollectGarbageAsync() override { return real_->CollectGarbageAsync(); }
    bool AllowVerboseLogging() const override { return real_->AllowVerboseLogging(); }
    void SetAllowVerboseLogging(bool allow) override { real_->SetAllowVerboseLogging(allow); }

    std::atomic<bool> FailNextReset = false;

private:
    const std::shared_ptr<ICustomizingEngine> real_;
    const std::exception_ptr failedStart_;
};

/// A `SyncingDevice` with the package manager on top, signed in to the backend as its first user.
///
///     PackageDevice device(folder.path(), backend);
///     device.Login();
///     EXPECT_EQ(device.Outcomes, QList<bool>{true});
class PackageDevice : public SyncingDevice {
public:
    /// With `failedStart`, the engine's first start is taken to have failed with it.
    PackageDevice(const QString& folder, TestBackend& backend, QStringList arguments = {},
                  std::exception_ptr failedStart = nullptr);

    /// Runs the after-login task to its end.
    void Login();
    Task<> LoginAsync();
    /// Raises the sign-in's Unauthenticated, as a confirmed logout does, and waits for it.
    void LogOut();
    /// Saves a change that nobody sends.
    void SaveSubject(const QString& order, const QString& subject);
    /// As the running scripts see it: null without package or order.
    QString SubjectOf(const QString& order);
    /// Whether `global` is set in the engine.
    bool HasGlobal(const QString& global);
    QString ModelVersion();

    const std::shared_ptr<FakePackageViews> Views = std::make_shared<FakePackageViews>();
    const std::shared_ptr<FakeViewServices> Alerts = std::make_shared<FakeViewServices>();
    const std::shared_ptr<ThemeCountingDevice> Device = std::make_shared<ThemeCountingDevice>();
    std::shared_ptr<ResetBreakingEngine> Engine;
    const std::shared_ptr<BreakableFirstTimeSetup> FirstTimeSetup = std::make_shared<BreakableFirstTimeSetup>(Manager);
    std::shared_ptr<CustomizationPackageManager> Packages;
    AuthenticationUser User;
    /// What the sign-in was told, in order.
    QList<bool> Outcomes;
};

/// The bare package with `index.js` and a business model of another version, which needs a migration.
DevHub::PackageFiles PackageWithModel(const QString& modelVersion, const QString& indexJs = {});

} // namespace Korvid

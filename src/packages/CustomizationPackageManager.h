#pragma once

#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/events/Event.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "packages/IPackageViews.h"
#include "packages/PackageErrorButtons.h"
#include "packages/PackageFiles.h"
#include "packages/PackageHubClient.h"
#include "packages/PackageInjector.h"
#include "packages/PackageInstallation.h"
#include "packages/PackageNotices.h"
#include "packages/PackageRemoval.h"
#include "packages/PackageStateRecord.h"
#include "packages/PackageVersionInformation.h"

#include <QVersionNumber>

namespace Korvid {

class IDatabaseManagerInitialization;
class IDeviceConfiguration;
class IViewServices;
class IFileManager;
class IHttpClientProvider;
class IHubServerUriHandler;
class ILongRunningTasks;
class ISettingsStorageProvider;
class ISyncAuthentication;
class ISynchronizationFirstTimeSetup;
class HotReloadClient;

/// Owns the customization package on this device: after each sign-in it starts the installed package, or fetches a
/// newer one and has it installed and synchronized, and at logout it removes package and data again. It decides; the
/// collaborators beside it do the work. UI thread.
class CustomizationPackageManager final : public IApplicationEventReceiver,
                                          public IAuthenticationAfterLoginTaskProvider,
                                          public LifetimeBound,
                                          public std::enable_shared_from_this<CustomizationPackageManager> {
public:
    struct Options {
        /// This client's version, which a package's minimum client version must not exceed.
        QVersionNumber Version;
        PackageLimits Limits;
    };

    using Notice = PackageNotices::Notice;

    CustomizationPackageManager(std::shared_ptr<ICustomizingEngine> engine,
                                std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization,
                                std::shared_ptr<IDatabaseManagerInitialization> database,
                                std::shared_ptr<IHubServerUriHandler> hubServer, PackageInjector::Providers providers,
                                std::shared_ptr<ISyncAuthentication> signIn,
                                std::shared_ptr<IHttpClientProvider> httpClients, std::shared_ptr<IFileManager> files,
                                std::shared_ptr<ISettingsStorageProvider> settings,
                                std::shared_ptr<IPackageViews> views, Options options,
                                std::shared_ptr<ILongRunningTasks> longRunningTasks = nullptr,
                                std::shared_ptr<IViewServices> viewServices = nullptr,
                                std::shared_ptr<IDeviceConfiguration> deviceConfiguration = nullptr);

    /// Takes out "devServer" and "showDownloadPrompt", and registers every script module.
    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    /// Completes when the set-up that NotifyApplicationInitialized began has ended.
    Task<> Initialized() const { return initialization_; }

    /// The work between a sign-in and a usable client. Reports its outcome once through `completed`, maybe after
    /// the task has ended, when an error view waits for the user.
    Task<> RunAfterLoginActionAsync(AuthenticationUser user, Completed completed, ShowContent show) override;

    /// Removes the package, its backup, its record and the database, and resets the scripts. The sign-in awaits it
    /// through its Unauthenticated event, so it has finished before the next sign-in begins.
    Task<> ResetAtLogoutAsync();
    /// Completes with true once the logout reset after the latest sign-in has finished.
    Task<bool> GetUnauthenticatedDone() const { return unauthenticatedDone_.GetTask(); }

    const PackageFolders& Folders() const { return files_.Folders(); }
    QString CustomizingPackageDirectory() const { return Folders().Package; }
    const PackageStateRecord& Record() const { return record_; }
    /// The module "hotReload/v1" with its status, from a development server only.
    const std::shared_ptr<HotReloadClient>& HotReload() const { return hotReload_; }

    /// The package's content version, once one is known.
    const QList<VersionInfo>& VersionInformation() const { return versionInformation_.Items(); }
    Event<> VersionInformationChanged;

    /// The one-line notice that the shell shows.
    Notice CurrentNotice() const { return notices_.Current(); }
    /// Why the last update did not start, while that is the notice.
    const QString& UpdateRefusal() const { return notices_.UpdateRefusal(); }
    Event<> NoticeChanged;
    void HideDataModelMismatchNotice() { notices_.HideDataModelMismatch(); }

    Event<> CustomizingInjectionStarted;
    /// True once a package runs and the sign-in has heard so; false when it failed to or at logout.
    Event<bool> CustomizingInjectionFinished;

private:
    Task<> InitializeAsync(std::optional<QString> developmentServer);
    /// The one place that shows a start of the engine that failed: the first one, and each reset's.
    void AlertEngineFailure(const std::exception_ptr& error);

    /// The development server's scripts, or the package of the device or of the hub.
    Task<> RunForModeAsync();
    /// The package's own colours, or the default ones without a package.
    void ReloadTheme();
    Task<> RunAfterLoginAsync();
    /// An installed package counts only with its record and the database that its initial synchronization set up.
    Task<bool> IsInstalledForThisDataAsync();
    Task<> DownloadAsync();
    Task<> CheckForUpdateAsync(QUrl address);
    Task<> DownloadAfterPromptAsync(QUrl address);
    Task<> HandleCheckFailureAsync(std::exception_ptr error);
    Task<> UpdateAsync(QUrl address);
    Task<> InstallAsync(HttpResponse response, QString entityTag);
    Task<> CompleteUpdateAsync();
    Task<> CommitUpdateAsync();
    /// The new package did not start for `failure`: package and database from before return and run on.
    Task<> RefuseUpdateAsync(std::exception_ptr failure);

    /// A failure shows the error view with Retry.
    Task<> StartPackageAsync();
    /// Injects the package and tells the sign-in that it runs.
    Task<> InjectAndReportAsync();
    Task<> ContinueOfflineAsync(int status);
    Task<> ContinueAsync(ContinueWith how);
    Task<> SynchronizeAndStartAsync();
    void CallCompleteCallback(bool success);

    Task<> ShowAsync(std::shared_ptr<ObservableObject> content);
    Task<> ShowErrorAsync(PackageError error, ContinueWith onContinue = ContinueWith::Synchronize);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<ICustomizingEngine> engine_;
    const std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization_;
    const std::shared_ptr<IDatabaseManagerInitialization> database_;
    const std::shared_ptr<IFileManager> fileManager_;
    const std::shared_ptr<IPackageViews> views_;
    const std::shared_ptr<ILongRunningTasks> longRunningTasks_;
    const std::shared_ptr<IHttpClientProvider> httpClients_;
    /// Keep the screen on while the package is set up, and reload the theme that it may bring.
    const std::shared_ptr<IViewServices> viewServices_;
    const std::shared_ptr<IDeviceConfiguration> deviceConfiguration_;
    PackageHubClient hub_;
    PackageInjector injector_;
    PackageStateRecord record_;
    PackageFiles files_;
    PackageInstallation installation_;
    PackageRemoval removal_;
    PackageNotices notices_;
    PackageVersionInformation versionInformation_;
    PackageErrorButtons errorButtons_;

    std::optional<QString> additionalStartupCode_;
    std::shared_ptr<HotReloadClient> hotReload_;
    bool showPreDownloadPrompt_ = false;
    Task<> initialization_;

    AuthenticationUser user_;
    Completed completed_;
    ShowContent show_;
    TaskCompletionSource<bool> unauthenticatedDone_;

    Subscriptions subscriptions_;
};

} // namespace Korvid

#pragma once

#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/records/ApplicationInfoItems.h"
#include "framework/events/Event.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "packages/IPackageViews.h"
#include "packages/PackageFolders.h"
#include "packages/PackageHubClient.h"
#include "packages/PackageInjector.h"
#include "packages/PackageStateRecord.h"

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
class PackageArchive;

/// Owns the customization package on this device: after each sign-in it starts the installed package, or fetches,
/// installs and synchronizes a newer one, and at logout it removes package and data again. UI thread.
///
/// An installation keeps this order, so that a crash at any point leaves a device that the next sign-in mends:
/// 1. the archive is read and its minimum client version checked, and it is unpacked beside the installed package;
/// 2. the record says that an update is running;
/// 3. the installed package becomes the backup, and the new one takes its place;
/// 4. the initial synchronization migrates the database, keeping its own backup until it is committed;
/// 5. on success the record names the new package (from here on it counts), the database is committed, the package
///    injected, and the backup deleted. On failure, or at the next sign-in after a crash before step 5, the backup
///    package comes back together with the database from before.
class CustomizationPackageManager final : public IApplicationEventReceiver,
                                          public IAuthenticationAfterLoginTaskProvider,
                                          public LifetimeBound,
                                          public std::enable_shared_from_this<CustomizationPackageManager> {
public:
    struct Options {
        /// This client's version, which a package's minimum client version must not exceed.
        QVersionNumber Version;
    };

    /// The one-line notice that the shell shows, by priority.
    enum class Notice { None, DataModelMismatch, SyncDelayed };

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

    const PackageFolders& Folders() const { return folders_; }
    QString CustomizingPackageDirectory() const { return folders_.Package; }
    const PackageStateRecord& Record() const { return record_; }
    /// The module "hotReload/v1" with its status, from a development server only.
    const std::shared_ptr<HotReloadClient>& HotReload() const { return hotReload_; }

    /// The package's content version, once one is known.
    const QList<VersionInfo>& VersionInformation() const { return versionInformation_; }
    Event<> VersionInformationChanged;

    Notice CurrentNotice() const;
    Event<> NoticeChanged;
    void HideDataModelMismatchNotice();

    Event<> CustomizingInjectionStarted;
    /// True once a package runs and the sign-in has heard so; false when it failed to or at logout.
    Event<bool> CustomizingInjectionFinished;

private:
    Task<> InitializeAsync(std::optional<QString> developmentServer);

    Task<> RunAfterLoginAsync();
    Task<> RunFromDevelopmentServerAsync();
    Task<> RecoverInterruptedUpdateAsync();
    Task<> DownloadAsync();
    Task<> CheckForUpdateAsync(QUrl address);
    Task<> DownloadAfterPromptAsync(QUrl address);
    Task<> HandleCheckFailureAsync(std::exception_ptr error);
    Task<> UpdateAsync(QUrl address);
    Task<> InstallAsync(HttpResponse response, QString entityTag);
    Task<> HandOverAsync(QString entityTag, QString contentVersion);
    Task<> CompleteUpdateAsync(QString entityTag, QString contentVersion);
    Task<> CommitUpdateAsync(QString entityTag, QString contentVersion);
    Task<> RevertFailedUpdateAsync();

    Task<> StartInstalledAsync();
    /// Injects the package and tells the sign-in that it runs.
    Task<> InjectAndReportAsync();
    Task<> ContinueOfflineAsync(int status);
    Task<> ContinueAsync(bool rollBackDatabase);
    enum class Button { Continue, Retry };
    Task<> PressAsync(Button button, bool rollBackDatabase);
    void CallCompleteCallback(bool success);

    /// Puts the backup in the place of the installed package.
    Task<> UseBackupAsync();
    Task<> DeleteCustomizingAndDatabaseAsync();
    Task<> TryDeleteDatabaseAsync();

    Task<> ShowAsync(std::shared_ptr<ObservableObject> content);
    Task<> ShowErrorAsync(PackageError error, bool rollBackOnContinue = false);
    Task<bool> IsInstalledAsync();

    void SetVersionInfo();
    void OnDataModelMismatch();
    void OnSyncWorks(bool works);
    Task<> SetNewVersionAvailableAsync(bool value);

    const std::shared_ptr<ICustomizingEngine> engine_;
    const std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization_;
    const std::shared_ptr<IDatabaseManagerInitialization> database_;
    const std::shared_ptr<IFileManager> files_;
    const std::shared_ptr<IPackageViews> views_;
    const std::shared_ptr<ILongRunningTasks> longRunningTasks_;
    const std::shared_ptr<IHttpClientProvider> httpClients_;
    /// Keep the screen on while the package is set up, and reload the theme that it may bring.
    const std::shared_ptr<IViewServices> viewServices_;
    const std::shared_ptr<IDeviceConfiguration> deviceConfiguration_;
    const Options options_;
    PackageHubClient hub_;
    PackageInjector injector_;
    PackageStateRecord record_;

    PackageFolders folders_;
    std::optional<QString> additionalStartupCode_;
    std::shared_ptr<HotReloadClient> hotReload_;
    bool showPreDownloadPrompt_ = false;
    Task<> initialization_;

    AuthenticationUser user_;
    Completed completed_;
    ShowContent show_;
    TaskCompletionSource<bool> unauthenticatedDone_;
    bool hadErrorDuringUpdate_ = false;
    /// A button of the error view is at work.
    bool isActing_ = false;

    QList<VersionInfo> versionInformation_;
    bool hasVersionErrorActive_ = false;
    bool hasSyncDelayIssueActive_ = false;

    Subscriptions subscriptions_;
};

} // namespace Korvid

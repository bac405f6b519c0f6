#include "packages/CustomizationPackageManager.h"

#include "auth/facades/ISyncAuthentication.h"
#include "database/facades/IDatabaseManagerInitialization.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"
#include "navigation/IViewServices.h"
#include "packages/PackageArchive.h"
#include "packages/hotreload/HotReloadClient.h"
#include "platform/display/KeepScreenOn.h"
#include "platform/files/FileSystem.h"
#include "platform/files/IFileManager.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/sockets/Socket.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "sync/facades/ISynchronizationFirstTimeSetup.h"

namespace Korvid {

using namespace std::chrono_literals;

namespace {

/// The database may still be held open for a moment after a logout.
constexpr int DatabaseDeletionAttempts = 5;
constexpr auto DatabaseDeletionPause = 500ms;

bool IsTransportFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpRequestException&) {
        return true;
    } catch (const HttpTimeoutException&) {
        return true;
    } catch (const SslCertificateException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

CustomizationPackageManager::CustomizationPackageManager(
    std::shared_ptr<ICustomizingEngine> engine, std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization,
    std::shared_ptr<IDatabaseManagerInitialization> database, std::shared_ptr<IHubServerUriHandler> hubServer,
    PackageInjector::Providers providers, std::shared_ptr<ISyncAuthentication> signIn,
    std::shared_ptr<IHttpClientProvider> httpClients, std::shared_ptr<IFileManager> files,
    std::shared_ptr<ISettingsStorageProvider> settings, std::shared_ptr<IPackageViews> views, Options options,
    std::shared_ptr<ILongRunningTasks> longRunningTasks, std::shared_ptr<IViewServices> viewServices,
    std::shared_ptr<IDeviceConfiguration> deviceConfiguration)
    : engine_(std::move(engine)),
      synchronization_(std::move(synchronization)),
      database_(std::move(database)),
      files_(std::move(files)),
      views_(std::move(views)),
      longRunningTasks_(std::move(longRunningTasks)),
      httpClients_(std::move(httpClients)),
      viewServices_(std::move(viewServices)),
      deviceConfiguration_(std::move(deviceConfiguration)),
      options_(std::move(options)),
      hub_(httpClients_->GetHttpClient(DecompressionMethods::None), std::move(hubServer)),
      injector_(engine_, files_, hub_.Client(),
                [this, providers = std::move(providers)] {
                    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> all = providers();
                    if (hotReload_)
                        all.push_back(hotReload_);
                    return all;
                }),
      record_(std::move(settings)) {
    subscriptions_ += injector_.InjectionStarted.Subscribe([this] { CustomizingInjectionStarted.Raise(); });
    if (signIn)
        subscriptions_ += signIn->Unauthenticated.Subscribe([this] { return ResetAtLogoutAsync(); });
    synchronization_->SetSyncIssuesCallback([this] { OnDataModelMismatch(); },
                                            [this](bool works) { OnSyncWorks(works); });
}

// Start-up

void CustomizationPackageManager::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    const std::optional<QString> developmentServer = arguments.TryPopArgumentValue(u"devServer"_s);
    showPreDownloadPrompt_ = arguments.PopBoolean(u"showDownloadPrompt"_s, false);
    initialization_ = InitializeAsync(developmentServer);
    Detach(initialization_);
}

Task<> CustomizationPackageManager::InitializeAsync(std::optional<QString> developmentServer) {
    if (developmentServer) {
        engine_->SetAllowVerboseLogging(true);
        folders_ = PackageFolders::OnDevelopmentServer(QUrl(*developmentServer));
        const std::weak_ptr<CustomizationPackageManager> weak = weak_from_this();
        hotReload_ = std::make_shared<HotReloadClient>(
            QUrl(folders_.Package), engine_, httpClients_->GetHttpClient(),
            [policy = httpClients_->GetCertificatePolicy()] { return std::make_unique<Socket>(policy); },
            [weak]() -> Task<> {
                if (const auto self = weak.lock())
                    return self->injector_.LoadConfigurationAsync(self->folders_.ConfigurationFile);
                return {};
            });
        additionalStartupCode_ = HotReloadClient::StartupCode();
    }
    co_await injector_.RegisterModulesAsync();
    co_await record_.LoadAsync();
    SetVersionInfo();
    if (!developmentServer) {
        folders_ = PackageFolders::UnderDataFolder(files_->ApplicationDataPath());
    }
}

// After a sign-in

Task<> CustomizationPackageManager::RunAfterLoginActionAsync(AuthenticationUser user, Completed completed,
                                                             ShowContent show) {
    co_await initialization_;
    user_ = std::move(user);
    completed_ = std::move(completed);
    show_ = std::move(show);
    unauthenticatedDone_ = {};
    const auto keepScreenOn = viewServices_ ? viewServices_->KeepScreenOn(u"RunAfterLogin"_s) : nullptr;
    if (folders_.IsDevelopmentServer())
        co_await RunFromDevelopmentServerAsync();
    else
        co_await RunAfterLoginAsync();
    if (deviceConfiguration_)
        deviceConfiguration_->NotifyToReloadTheme();
}

Task<> CustomizationPackageManager::RunFromDevelopmentServerAsync() {
    const Task<> start = InjectAndReportAsync();
    if (const std::exception_ptr error = co_await ErrorOf(start))
        co_await ShowErrorAsync({.Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::RunAfterLoginAsync() {
    if (const std::exception_ptr issue = co_await database_->DatabaseInitializationIssue()) {
        co_await ShowErrorAsync({.Failure = issue, .Retry = true});
        co_return co_await DeleteCustomizingAndDatabaseAsync();
    }
    co_await RecoverInterruptedUpdateAsync();
    if (!record_.IsStored() && co_await IsInstalledAsync()) {
        // Only a logout that was cut short leaves a package without its record: it is the last user's.
        Log::LogWarn("The customizing package has no record; it is removed and downloaded again.");
        co_await Executor::Pool()->RunAsync(
            [customizing = folders_.Customizing] { FileSystem::DeleteDirectory(customizing, true); });
    }
    CurrentCustomizing& record = record_.Current();
    if (record.IsUpdateRunning) {
        // The last update did not get through; fetch it again rather than trust the installed package's data model.
        record.NewVersionAvailable = true;
        hadErrorDuringUpdate_ = true;
    }
    if (co_await IsInstalledAsync() && !record.NewVersionAvailable)
        co_return co_await StartInstalledAsync();
    co_await ShowAsync(views_->DownloadView(user_));
    co_await DownloadAsync();
}

Task<> CustomizationPackageManager::RecoverInterruptedUpdateAsync() {
    co_await Executor::Pool()->RunAsync([incoming = folders_.Incoming] {
        if (FileSystem::IsDirectory(incoming))
            FileSystem::DeleteDirectory(incoming, true);
    });
    if (!co_await files_->DirectoryExistsAsync(folders_.Backup))
        co_return;
    if (!record_.Current().IsUpdateRunning) {
        // The update was handed over before the process ended; only its clean-up was left.
        Log::LogInfo("Remove customizing backup of an update that was completed.");
        co_await Executor::Pool()->RunAsync([backup = folders_.Backup] { FileSystem::DeleteDirectory(backup, true); });
        co_return;
    }
    Log::LogWarn("An update of the customizing was interrupted; the package and the database before it return.");
    co_await UseBackupAsync();
    if (const std::exception_ptr error = co_await ErrorOf(synchronization_->RollbackInitialSyncAsync()))
        Log::LogErrorException(error, u"The database stays as it is."_s);
}

Task<> CustomizationPackageManager::DownloadAsync() {
    Subscription declaration;
    if (longRunningTasks_) {
        declaration = co_await longRunningTasks_->DeclareLongRunningBackgroundTaskAsync([](ExpirationActionResult why) {
            Log::LogWarn("Initialization {} by OS, ignore.",
                         why == ExpirationActionResult::Revoked ? u"Revoked"_s : u"Denied"_s);
        });
    }
    const Task<QUrl> addressing = hub_.CheckAddressAsync(user_);
    if (const std::exception_ptr error = co_await ErrorOf(addressing)) {
        Log::LogErrorException(error, u"Unexpected issue occurred while receiving Hub Uri after Login. Solution: show "
                                      u"error screen and ask for re-login to just retry."_s);
        co_return co_await ShowErrorAsync(
            {.Failure = error, .CustomTextKey = u"DownloadFailed_Error_NotLoggedIn"_s, .Relogin = true});
    }
    const CurrentCustomizing& record = record_.Current();
    hub_.Authorize(user_, record.NewVersionAvailable ? QString() : record.Version);
    Log::LogInfo("Will try downloading customizing from HubServer: {}",
                 addressing.Result().toString(QUrl::RemoveQuery));
    if (const std::exception_ptr error = co_await ErrorOf(CheckForUpdateAsync(addressing.Result())))
        co_await HandleCheckFailureAsync(error);
}

Task<> CustomizationPackageManager::CheckForUpdateAsync(QUrl address) {
    if (showPreDownloadPrompt_) {
        const HttpResponse head = co_await hub_.HeadAsync(address);
        if (head.StatusCode == 200) {
            const std::weak_ptr<CustomizationPackageManager> weak = weak_from_this();
            co_return co_await ShowAsync(views_->PreDownloadPrompt(head.ContentLength(), [weak, address]() -> Task<> {
                if (const auto self = weak.lock())
                    return self->DownloadAfterPromptAsync(address);
                return {};
            }));
        }
    }
    co_await UpdateAsync(address);
}

Task<> CustomizationPackageManager::DownloadAfterPromptAsync(QUrl address) {
    const auto keepScreenOn = viewServices_ ? viewServices_->KeepScreenOn(u"PreDownloadPrompt"_s) : nullptr;
    if (const std::exception_ptr error = co_await ErrorOf(UpdateAsync(address)))
        co_await HandleCheckFailureAsync(error);
}

Task<> CustomizationPackageManager::HandleCheckFailureAsync(std::exception_ptr error) {
    const bool isInstalled = co_await IsInstalledAsync();
    if (IsTransportFailure(error)) {
        Log::LogWarn("Exception during contacting Hub Server to check/download Customizing. This happens if the Server "
                     "is not available or an underlying certificate check fails: {}",
                     Log::ToStringIncludingInnerExceptions(error));
        if (isInstalled)
            co_return co_await StartInstalledAsync();
        co_return co_await ShowErrorAsync({.Status = 403, .Failure = error, .Retry = true});
    }
    Log::LogErrorException(error, u"Exception during contacting Hub Server to check/download Customizing"_s);
    co_await ShowErrorAsync({.Status = 500, .BackupAvailable = isInstalled, .Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::UpdateAsync(QUrl address) {
    co_await ShowAsync(views_->DownloadView(user_));
    const HttpResponse response = co_await hub_.GetAsync(address);
    CurrentCustomizing& record = record_.Current();
    if (response.StatusCode == 304) {
        if (record.IsUpdateRunning)
            Log::LogError("The hub server offers no newer package, although the last update did not finish.");
        co_return co_await StartInstalledAsync();
    }
    if (response.StatusCode != 200) {
        const QString body = co_await response.Content->ReadTextAsync();
        Log::LogError("[TryDownloadCustomizingAsync] {} {} {} - isUpdateRunning: {}",
                      HttpStatusName(response.StatusCode), response.ReasonPhrase, body, record.IsUpdateRunning);
        co_return co_await ContinueOfflineAsync(response.StatusCode);
    }
    const QString entityTag = response.Headers.Get(u"ETag"_s).value_or(QString());
    const HubServerAvailability availability = co_await synchronization_->CanStartSyncAsync(entityTag);
    if (!availability.IsAvailable)
        co_return co_await ContinueOfflineAsync(availability.StatusCode.value_or(503));
    co_await InstallAsync(response, entityTag);
}

Task<> CustomizationPackageManager::InstallAsync(HttpResponse response, QString entityTag) {
    // Nothing is moved before the archive is known to be complete, readable and meant for this client.
    const QByteArray bytes = co_await PackageHubClient::ReadPackageAsync(response);
    const auto archive = co_await Executor::Pool()->RunAsync(
        [bytes] { return std::make_shared<PackageArchive>(PackageArchive::Open(bytes)); });
    if (archive->HasMetadata() && !archive->MinimumClientVersion()) {
        Log::LogError("Invalid Version Number for minimum client version received from hub server: '{}'. Will set it "
                      "null instead. No check against the client version is possible.",
                      archive->MinimumClientVersionText());
    }
    Log::LogInfo("MinimumClientVersion required (Info from backend): {}, if null no check will happen.",
                 archive->MinimumClientVersion() ? archive->MinimumClientVersion()->toString() : u"null"_s);
    Log::LogInfo("Actual ClientVersion is (Info within client, set by build server): {}", options_.Version.toString());
    const bool isInstalled = co_await IsInstalledAsync();
    if (archive->RequiresNewerClientThan(options_.Version)) {
        Log::LogError("Version Mismatch, error will be shown ClientVersion={}, MinimumVersion={}",
                      options_.Version.toString(), archive->MinimumClientVersion()->toString());
        co_return co_await ShowErrorAsync({.BackupAvailable = isInstalled,
                                           .CustomTitleKey = u"App_Update_Required"_s,
                                           .CustomTextKey = isInstalled
                                                                ? u"DownloadFailed_Error_UpdateNeeded_WithBackup"_s
                                                                : u"DownloadFailed_Error_UpdateNeeded"_s,
                                           .CloseApp = true});
    }
    Log::LogInfo("Client Version is >= Minimum Version -> will continue updating");
    const PackageFolders folders = folders_;
    const auto unpacking = Executor::Pool()->RunAsync([archive, folders] {
        if (FileSystem::IsDirectory(folders.Incoming))
            FileSystem::DeleteDirectory(folders.Incoming, true);
        try {
            archive->ExtractTo(JoinPath(folders.Incoming, u"package"_s));
        } catch (...) {
            FileSystem::DeleteDirectory(folders.Incoming, true);
            throw;
        }
    });
    co_await unpacking;

    const CurrentCustomizing& record = record_.Current();
    if (!record.IsUpdateRunning) {
        CurrentCustomizing running = record;
        running.IsUpdateRunning = true;
        co_await record_.ReplaceAsync(running);
    }
    // A script that saves during the migration would see its change restored away if the migration failed.
    if (injector_.HasInjected())
        co_await injector_.ResetAsync();
    co_await Executor::Pool()->RunAsync([folders] {
        if (FileSystem::IsDirectory(folders.Customizing))
            FileSystem::Move(folders.Customizing, folders.Backup);
        FileSystem::Move(folders.Incoming, folders.Customizing);
    });
    co_await HandOverAsync(entityTag, archive->HasMetadata() ? archive->ContentVersion() : record.CustomizingVersion);
}

Task<> CustomizationPackageManager::HandOverAsync(QString entityTag, QString contentVersion) {
    const auto verdict = std::make_shared<std::optional<bool>>();
    const Task<> synchronizing = synchronization_->StartInitialSyncAsync(
        entityTag, folders_.Package, [verdict](bool succeeded) { *verdict = succeeded; }, {}, hadErrorDuringUpdate_);
    if (const std::exception_ptr error = co_await ErrorOf(synchronizing))
        Log::LogErrorException(error, u"The initial synchronization could not be run."_s);
    if (verdict->value_or(false))
        co_return co_await CompleteUpdateAsync(entityTag, contentVersion);
    co_await RevertFailedUpdateAsync();
}

Task<> CustomizationPackageManager::CompleteUpdateAsync(QString entityTag, QString contentVersion) {
    const Task<> completion = CommitUpdateAsync(std::move(entityTag), std::move(contentVersion));
    if (const std::exception_ptr error = co_await ErrorOf(completion))
        co_await ShowErrorAsync({.Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::CommitUpdateAsync(QString entityTag, QString contentVersion) {
    // From this save on the new package counts, also after a crash; the backup is only left to delete.
    co_await record_.ReplaceAsync({.CustomizingVersion = contentVersion, .Version = entityTag});
    hadErrorDuringUpdate_ = false;
    co_await synchronization_->CommitInitialSyncAsync();
    co_await injector_.InjectAsync(folders_, additionalStartupCode_);
    SetVersionInfo();
    CallCompleteCallback(true);
    co_await Executor::Pool()->RunAsync([backup = folders_.Backup] {
        if (FileSystem::IsDirectory(backup))
            FileSystem::DeleteDirectory(backup, true);
    });
    HideDataModelMismatchNotice();
}

Task<> CustomizationPackageManager::RevertFailedUpdateAsync() {
    // The synchronization has brought back the database; the package from before it goes with it. The record still
    // says that the update is running, so Retry and the next sign-in fetch it again.
    const bool hasBackup = co_await files_->DirectoryExistsAsync(folders_.Backup);
    if (hasBackup) {
        co_await UseBackupAsync();
    } else {
        co_await Executor::Pool()->RunAsync([customizing = folders_.Customizing] {
            if (FileSystem::IsDirectory(customizing))
                FileSystem::DeleteDirectory(customizing, true);
        });
        Log::LogDebug(
            "Customizing folder cleaned due to failed db initialization after successful customizing download.");
    }
    co_await ShowErrorAsync({.Status = 200, .BackupAvailable = hasBackup, .Retry = true}, hasBackup);
}

// Starting a package that is on the device

Task<> CustomizationPackageManager::StartInstalledAsync() {
    const Task<> start = InjectAndReportAsync();
    if (const std::exception_ptr error = co_await ErrorOf(start))
        co_await ShowErrorAsync({.Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::InjectAndReportAsync() {
    co_await injector_.InjectAsync(folders_, additionalStartupCode_);
    CallCompleteCallback(true);
}

Task<> CustomizationPackageManager::ContinueOfflineAsync(int status) {
    if (co_await IsInstalledAsync()) {
        // Asked only for an update; the user decides whether to work on with the package that is installed.
        co_return co_await ShowErrorAsync({.Status = status, .BackupAvailable = true, .Retry = true});
    }
    if (co_await files_->DirectoryExistsAsync(folders_.Backup)) {
        co_await UseBackupAsync();
        co_return co_await StartInstalledAsync();
    }
    co_await ShowErrorAsync({.Status = status, .Retry = true});
}

Task<> CustomizationPackageManager::ContinueAsync(bool rollBackDatabase) {
    if (rollBackDatabase) {
        if (const std::exception_ptr error = co_await ErrorOf(synchronization_->RollbackInitialSyncAsync())) {
            // The package before the update must not run on a database that is not its own.
            Log::LogErrorException(error, u"The database could not be rolled back."_s);
            co_return co_await ShowErrorAsync({.Status = 200, .Failure = error, .Retry = true});
        }
    }
    co_await StartInstalledAsync();
}

void CustomizationPackageManager::CallCompleteCallback(bool success) {
    if (const Completed completed = std::exchange(completed_, nullptr))
        completed(success);
    CustomizingInjectionFinished.Raise(success);
}

Task<> CustomizationPackageManager::UseBackupAsync() {
    Log::LogInfo("Will try to continue with Backup Customizing...");
    co_await Executor::Pool()->RunAsync([folders = folders_] {
        if (FileSystem::IsDirectory(folders.Customizing)) {
            FileSystem::DeleteDirectory(folders.Customizing, true);
            Log::LogDebug("Customizing folder cleaned to make space for backup.");
        }
        FileSystem::Move(folders.Backup, folders.Customizing);
    });
}

// Logout

Task<> CustomizationPackageManager::ResetAtLogoutAsync() {
    co_await ErrorOf(initialization_);
    CustomizingInjectionFinished.Raise(false);
    hub_.Forget();
    completed_ = nullptr;
    // The next user must never be started on this user's package and data, also when the scripts cannot be reset.
    const std::exception_ptr resetFailure = co_await ErrorOf(injector_.ResetAsync());
    co_await DeleteCustomizingAndDatabaseAsync();
    hadErrorDuringUpdate_ = false;
    hasVersionErrorActive_ = false;
    versionInformation_.clear();
    VersionInformationChanged.Raise();
    NoticeChanged.Raise();
    if (resetFailure)
        std::rethrow_exception(resetFailure);
    unauthenticatedDone_.TrySetResult(true);
}

Task<> CustomizationPackageManager::DeleteCustomizingAndDatabaseAsync() {
    co_await record_.RemoveAsync();
    co_await Executor::Pool()->RunAsync([folders = folders_] {
        for (const QString& folder : {folders.Backup, folders.Customizing, folders.Incoming}) {
            if (FileSystem::IsDirectory(folder)) {
                Log::LogInfo("Remove customizing folder {}.", QFileInfo(folder).fileName());
                FileSystem::DeleteDirectory(folder, true);
            }
        }
    });
    co_await TryDeleteDatabaseAsync();
}

Task<> CustomizationPackageManager::TryDeleteDatabaseAsync() {
    for (int attempt = 1;; ++attempt) {
        Log::LogInfo("Deleting database file.");
        const std::exception_ptr error = co_await ErrorOf(synchronization_->CleanUpAsync());
        if (!error) {
            Log::LogInfo("Database file successfully deleted.");
            co_return;
        }
        if (attempt >= DatabaseDeletionAttempts) {
            Log::LogErrorException(error, u"All attempts to delete the database file failed!"_s);
            co_return;
        }
        Log::LogWarn("Database file could not be deleted! Will retry. Attempt: {}", attempt);
        co_await Delay(DatabaseDeletionPause);
    }
}

// Views

Task<> CustomizationPackageManager::ShowAsync(std::shared_ptr<ObservableObject> content) {
    if (show_ && content)
        co_await show_(std::move(content));
}

Task<> CustomizationPackageManager::ShowErrorAsync(PackageError error, bool rollBackOnContinue) {
    const std::weak_ptr<CustomizationPackageManager> weak = weak_from_this();
    PackageErrorActions actions{
        .Continue = [weak, rollBackOnContinue]() -> Task<> {
            if (const auto self = weak.lock())
                return self->PressAsync(Button::Continue, rollBackOnContinue);
            return {};
        },
        .Retry = [weak]() -> Task<> {
            if (const auto self = weak.lock())
                return self->PressAsync(Button::Retry, false);
            return {};
        },
        .Relogin =
            [weak] {
                if (const auto self = weak.lock())
                    self->CallCompleteCallback(false);
            },
    };
    co_await ShowAsync(views_->ErrorView(std::move(error), std::move(actions)));
}

Task<> CustomizationPackageManager::PressAsync(Button button, bool rollBackDatabase) {
    // One button at a time: a press while another is at work is dropped.
    if (isActing_)
        co_return;
    isActing_ = true;
    const std::exception_ptr error =
        co_await ErrorOf(button == Button::Continue ? ContinueAsync(rollBackDatabase) : RunAfterLoginAsync());
    isActing_ = false;
    if (error)
        Log::LogErrorException(error, u"The error view's action failed."_s);
}

Task<bool> CustomizationPackageManager::IsInstalledAsync() {
    return files_->DirectoryExistsAsync(folders_.Package);
}

// Version and notices

void CustomizationPackageManager::SetVersionInfo() {
    const CurrentCustomizing& record = record_.Current();
    if (record.CustomizingVersion.trimmed().isEmpty()) {
        Log::LogInfo("Customizing version: <unspecified> ({})", record.Version);
        return;
    }
    versionInformation_ = {{.Id = u"content"_s,
                            .Name = Texts::General(u"CustomizingVersionTitle"_s),
                            .Version = record.CustomizingVersion}};
    VersionInformationChanged.Raise();
    Log::LogInfo("Customizing version: {} ({})", record.CustomizingVersion, record.Version);
}

CustomizationPackageManager::Notice CustomizationPackageManager::CurrentNotice() const {
    return hasVersionErrorActive_     ? Notice::DataModelMismatch
           : hasSyncDelayIssueActive_ ? Notice::SyncDelayed
                                      : Notice::None;
}

void CustomizationPackageManager::OnDataModelMismatch() {
    Log::LogError("Synchronization failed due to datamodel version mismatch. Restart required!");
    hasVersionErrorActive_ = true;
    Detach(SetNewVersionAvailableAsync(true));
    NoticeChanged.Raise();
}

void CustomizationPackageManager::OnSyncWorks(bool works) {
    if (works != hasSyncDelayIssueActive_)
        return;
    if (works)
        Log::LogInfo("Sync reverted back to normal operation");
    else
        Log::LogWarn("Sync reported that it could not work for a long period of time");
    hasSyncDelayIssueActive_ = !works;
    NoticeChanged.Raise();
}

void CustomizationPackageManager::HideDataModelMismatchNotice() {
    Log::LogInfo("Hide DataModelMismatchView");
    hasVersionErrorActive_ = false;
    Detach(SetNewVersionAvailableAsync(false));
    NoticeChanged.Raise();
}

Task<> CustomizationPackageManager::SetNewVersionAvailableAsync(bool value) {
    co_await initialization_;
    if (record_.Current().NewVersionAvailable == value)
        co_return;
    // Set at once, so that a later call sees it; the saves take effect in their order.
    record_.Current().NewVersionAvailable = value;
    co_await record_.SaveAsync();
}

} // namespace Korvid

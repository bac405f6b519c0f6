#include "packages/CustomizationPackageManager.h"

#include "auth/facades/ISyncAuthentication.h"
#include "database/facades/IDatabaseManagerInitialization.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/IViewServices.h"
#include "packages/hotreload/HotReloadClient.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/display/KeepScreenOn.h"
#include "platform/files/IFileManager.h"
#include "platform/http/HttpExceptions.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/sockets/Socket.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "sync/facades/ISynchronizationFirstTimeSetup.h"

namespace Korvid {

namespace {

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
      fileManager_(std::move(files)),
      views_(std::move(views)),
      longRunningTasks_(std::move(longRunningTasks)),
      httpClients_(std::move(httpClients)),
      viewServices_(std::move(viewServices)),
      deviceConfiguration_(std::move(deviceConfiguration)),
      hub_(httpClients_->GetHttpClient(DecompressionMethods::None), std::move(hubServer)),
      injector_(engine_, fileManager_, hub_.Client(),
                [this, providers = std::move(providers)] {
                    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> all = providers();
                    if (hotReload_)
                        all.push_back(hotReload_);
                    return all;
                }),
      record_(std::move(settings)),
      files_(fileManager_),
      installation_(record_, files_, injector_, synchronization_, std::move(options.Version), options.Limits),
      removal_(record_, files_, synchronization_),
      notices_(record_, [this] { return initialization_; }),
      errorButtons_({.Continue = [this](ContinueWith how) { return ContinueAsync(how); },
                     // The whole task again, with its screen kept on and the theme of what it starts.
                     .Retry = [this] { return RunAfterLoginActionAsync(user_, completed_, show_); },
                     .Relogin = [this] { CallCompleteCallback(false); }}) {
    subscriptions_ += injector_.InjectionStarted.Subscribe([this] { CustomizingInjectionStarted.Raise(); });
    subscriptions_ +=
        injector_.EngineFailed.Subscribe([this](const std::exception_ptr& error) { AlertEngineFailure(error); });
    subscriptions_ += notices_.Changed.Subscribe([this] { NoticeChanged.Raise(); });
    subscriptions_ += versionInformation_.Changed.Subscribe([this] { VersionInformationChanged.Raise(); });
    if (signIn)
        subscriptions_ += signIn->Unauthenticated.Subscribe([this] { return ResetAtLogoutAsync(); });
    synchronization_->SetSyncIssuesCallback([this] { notices_.OnDataModelMismatch(); },
                                            [this](bool works) { notices_.OnSyncWorks(works); });
}

// Start-up

void CustomizationPackageManager::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    thread_.Check();
    const std::optional<QString> developmentServer = arguments.TryPopArgumentValue(u"devServer"_s);
    showPreDownloadPrompt_ = arguments.PopBoolean(u"showDownloadPrompt"_s, false);
    initialization_ = InitializeAsync(developmentServer);
    Detach(initialization_);
}

Task<> CustomizationPackageManager::InitializeAsync(std::optional<QString> developmentServer) {
    // Every later start of the engine is a reset of ours, whose failure the injector reports.
    if (const std::exception_ptr error = co_await ErrorOf(engine_->Started()))
        AlertEngineFailure(error);
    if (developmentServer) {
        engine_->SetAllowVerboseLogging(true);
        files_.SetFolders(PackageFolders::OnDevelopmentServer(QUrl(*developmentServer)));
        const std::weak_ptr<CustomizationPackageManager> weak = weak_from_this();
        hotReload_ = std::make_shared<HotReloadClient>(
            QUrl(Folders().Package), engine_, httpClients_->GetHttpClient(),
            [policy = httpClients_->GetCertificatePolicy()] { return std::make_unique<Socket>(policy); },
            // The hot-reload module calls this on the script thread; the injector and the folders are the UI's.
            [weak] {
                return Executor::Ui()->InvokeAsync([weak]() -> Task<> {
                    if (const auto self = weak.lock())
                        return self->injector_.LoadConfigurationAsync(self->Folders().ConfigurationFile);
                    return {};
                });
            });
        additionalStartupCode_ = HotReloadClient::StartupCode();
    }
    co_await injector_.RegisterModulesAsync();
    co_await record_.LoadAsync();
    versionInformation_.Publish(record_.Current());
    if (!developmentServer)
        files_.SetFolders(PackageFolders::UnderDataFolder(fileManager_->ApplicationDataPath()));
}

void CustomizationPackageManager::AlertEngineFailure(const std::exception_ptr& error) {
    if (viewServices_)
        Detach(viewServices_->ShowAlertAsync(Texts::General(u"CustomizingInitializationError"_s), MessageOf(error),
                                             Texts::General(u"Ok"_s)));
}

// After a sign-in

Task<> CustomizationPackageManager::RunAfterLoginActionAsync(AuthenticationUser user, Completed completed,
                                                             ShowContent show) {
    thread_.Check();
    co_await ErrorOf(initialization_);
    user_ = std::move(user);
    completed_ = std::move(completed);
    show_ = std::move(show);
    unauthenticatedDone_ = {};
    const auto keepScreenOn = viewServices_ ? viewServices_->KeepScreenOn(u"RunAfterLogin"_s) : nullptr;
    co_await RunForModeAsync();
    ReloadTheme();
}

void CustomizationPackageManager::ReloadTheme() {
    if (deviceConfiguration_)
        deviceConfiguration_->NotifyToReloadTheme();
}

Task<> CustomizationPackageManager::RunForModeAsync() {
    // Without its set-up there are neither folders nor a record to go by.
    if (const std::exception_ptr error = co_await ErrorOf(initialization_)) {
        Log::LogErrorException(error, u"The customizing could not be set up."_s);
        co_return co_await ShowErrorAsync({.Failure = error, .Retry = true});
    }
    const Task<> run = Folders().IsDevelopmentServer() ? StartPackageAsync() : RunAfterLoginAsync();
    // The sign-in waits for an outcome: a failure that no step turned into an error view must still show one.
    if (const std::exception_ptr error = co_await ErrorOf(run)) {
        if (IsCancellation(error))
            std::rethrow_exception(error);
        Log::LogErrorException(error, u"The customizing could not be prepared."_s);
        co_await ShowErrorAsync({.Failure = error, .Retry = true});
    }
}

Task<> CustomizationPackageManager::RunAfterLoginAsync() {
    if (const std::exception_ptr issue = co_await database_->DatabaseInitializationIssueAsync()) {
        co_await ShowErrorAsync({.Failure = issue, .Retry = true});
        co_return co_await removal_.RemoveAllAsync();
    }
    co_await installation_.RecoverAsync();
    if (co_await files_.IsInstalledAsync() && !co_await IsInstalledForThisDataAsync()) {
        co_await record_.RemoveAsync();
        co_await files_.DeleteInstalledAsync();
    }
    if (co_await files_.IsInstalledAsync() && !record_.Current().NewVersionAvailable)
        co_return co_await StartPackageAsync();
    co_await ShowAsync(views_->DownloadView(user_));
    co_await DownloadAsync();
}

Task<bool> CustomizationPackageManager::IsInstalledForThisDataAsync() {
    if (!record_.IsStored()) {
        // Only a logout that was cut short leaves a package without its record: it is the last user's.
        Log::LogWarn("The customizing package has no record; it is removed and downloaded again.");
        co_return false;
    }
    // The sign-in deletes the last user's data before another user signs in, and a logout that was cut short may
    // have left that user's package behind; without its initial synchronization no page could load anything.
    const Task<bool> asking = database_->DoesDatabaseExistAsync();
    if (const std::exception_ptr error = co_await ErrorOf(asking)) {
        Log::LogErrorException(error, u"Whether the database has been set up is not known; the package stays."_s);
        co_return true;
    }
    if (!asking.Result())
        Log::LogWarn("The customizing package has no database; it is removed and downloaded again.");
    co_return asking.Result();
}

Task<> CustomizationPackageManager::DownloadAsync() {
    Subscription declaration;
    if (longRunningTasks_) {
        declaration = co_await longRunningTasks_->DeclareLongRunningBackgroundTaskAsync([](ExpirationActionResult why) {
            Log::LogWarn("Initialization {} by OS, ignore.",
                         why == ExpirationActionResult::Revoked ? u"Revoked"_s : u"Denied"_s);
        });
    }
    const CurrentCustomizing& record = record_.Current();
    const Task<QUrl> addressing = hub_.AuthorizeAsync(user_, record.NewVersionAvailable ? QString() : record.Version);
    if (const std::exception_ptr error = co_await ErrorOf(addressing)) {
        Log::LogErrorException(error, u"Unexpected issue occurred while receiving Hub Uri after Login. Solution: show "
                                      u"error screen and ask for re-login to just retry."_s);
        co_return co_await ShowErrorAsync(
            {.Failure = error, .CustomTextKey = u"DownloadFailed_Error_NotLoggedIn"_s, .Relogin = true});
    }
    // Without the query, which identifies the user.
    Log::LogInfo("Will try downloading customizing from HubServer: {}",
                 addressing.Result().toString(QUrl::RemoveQuery));
    if (const std::exception_ptr error = co_await ErrorOf(CheckForUpdateAsync(addressing.Result())))
        co_await HandleCheckFailureAsync(error);
}

Task<> CustomizationPackageManager::CheckForUpdateAsync(QUrl address) {
    // A hub server's address without a scheme, from the sign-in or the launch switch, gives no address to ask: it is
    // no network failure, and the installed package must not start in its place.
    if (!address.isValid() || address.isRelative()) {
        throw InvalidOperationException(
            u"Hub Uri is null but shouldn't, cannot check and download customizing. This does not mean that the app "
            u"has to be offline, can be a configuration issue."_s);
    }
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
    // Its failure shows the error view as the check's does: the sign-in would otherwise wait on a page that went.
    if (const std::exception_ptr error = co_await ErrorOf(UpdateAsync(address)))
        co_await HandleCheckFailureAsync(error);
    // The after-login task ended with the prompt, before this package and its theme were there.
    ReloadTheme();
}

Task<> CustomizationPackageManager::HandleCheckFailureAsync(std::exception_ptr error) {
    if (IsCancellation(error))
        std::rethrow_exception(error);
    const bool isInstalled = co_await files_.IsInstalledAsync();
    if (IsTransportFailure(error)) {
        Log::LogWarn("Exception during contacting Hub Server to check/download Customizing. This happens if the Server "
                     "is not available or an underlying certificate check fails: {}",
                     Log::ToStringIncludingInnerExceptions(error));
        if (isInstalled)
            co_return co_await StartPackageAsync();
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
        co_return co_await StartPackageAsync();
    }
    if (response.StatusCode != 200) {
        const QString body = co_await PackageHubClient::ReadRefusalAsync(response);
        Log::LogError("[TryDownloadCustomizingAsync] {} {} {} - isUpdateRunning: {}",
                      HttpStatusName(response.StatusCode), response.ReasonPhrase, Excerpt(body),
                      record.IsUpdateRunning);
        co_return co_await ContinueOfflineAsync(response.StatusCode);
    }
    const QString entityTag = response.Headers.Get(u"ETag"_s).value_or(QString());
    const HubServerAvailability availability = co_await synchronization_->CanStartSyncAsync(entityTag);
    if (!availability.IsAvailable)
        co_return co_await ContinueOfflineAsync(availability.StatusCode.value_or(503));
    const std::exception_ptr error = co_await ErrorOf(InstallAsync(response, entityTag));
    if (!error)
        co_return;
    if (IsCancellation(error))
        std::rethrow_exception(error);
    // The hub has done its part; what failed is the package or its installation.
    Log::LogFatalException(error, u"Customizing Update was downloaded but could not be used:"_s);
    const bool isInstalled = co_await files_.IsInstalledAsync();
    co_await ShowErrorAsync({.Status = 500, .BackupAvailable = isInstalled, .Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::InstallAsync(HttpResponse response, QString entityTag) {
    switch (co_await installation_.InstallAsync(std::move(response), std::move(entityTag))) {
    case PackageInstallation::Result::ClientTooOld: {
        const bool isInstalled = co_await files_.IsInstalledAsync();
        co_return co_await ShowErrorAsync({.BackupAvailable = isInstalled,
                                           .CustomTitleKey = u"App_Update_Required"_s,
                                           .CustomTextKey = isInstalled
                                                                ? u"DownloadFailed_Error_UpdateNeeded_WithBackup"_s
                                                                : u"DownloadFailed_Error_UpdateNeeded"_s,
                                           .CloseApp = true},
                                          ContinueWith::Start);
    }
    case PackageInstallation::Result::Synchronized:
        co_return co_await CompleteUpdateAsync();
    case PackageInstallation::Result::SyncFailed: {
        const bool hasBackup = co_await installation_.RevertAsync();
        co_return co_await ShowErrorAsync({.Status = 200,
                                           .BackupAvailable = hasBackup,
                                           .Failure = synchronization_->InitialSyncFailure(),
                                           .Retry = true},
                                          ContinueWith::RollBack);
    }
    }
}

Task<> CustomizationPackageManager::CompleteUpdateAsync() {
    // The new package must start before it counts: one that does not would keep the device out of service.
    if (const std::exception_ptr failure = co_await ErrorOf(injector_.InjectAsync(Folders(), additionalStartupCode_))) {
        // Cut short by the close, the update stays as a kill leaves it, for the next start to take up.
        if (IsCancellation(failure))
            std::rethrow_exception(failure);
        co_return co_await RefuseUpdateAsync(failure);
    }
    if (const std::exception_ptr error = co_await ErrorOf(CommitUpdateAsync()))
        co_await ShowErrorAsync({.Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::CommitUpdateAsync() {
    co_await installation_.CommitAsync();
    versionInformation_.Publish(record_.Current());
    CallCompleteCallback(true);
    co_await files_.DeleteBackupAsync();
    notices_.OnUpdated();
}

Task<> CustomizationPackageManager::RefuseUpdateAsync(std::exception_ptr failure) {
    // The record still says that an update runs, so the next check asks the hub again and takes a fixed release.
    if (!co_await files_.HasBackupAsync()) {
        co_await installation_.RevertAsync();
        co_return co_await ShowErrorAsync({.Failure = failure, .Retry = true});
    }
    if (const std::exception_ptr error = co_await ErrorOf(synchronization_->RollbackInitialSyncAsync())) {
        // The package before the update must not run on a database that is not its own. The start's failure is in
        // the log; what now holds the device up is the database.
        Log::LogErrorException(error, u"The database could not be rolled back."_s);
        co_return co_await ShowErrorAsync({.Status = 200, .Failure = error, .Retry = true});
    }
    co_await installation_.RevertAsync();
    Log::LogWarn("The update of the customizing did not start; the package before it runs on.");
    notices_.OnUpdateRefused(MessageOf(failure).simplified());
    co_await StartPackageAsync();
}

// Starting the package on the device, or the scripts of the development server

Task<> CustomizationPackageManager::StartPackageAsync() {
    const Task<> start = InjectAndReportAsync();
    const std::exception_ptr error = co_await ErrorOf(start);
    if (!error)
        co_return;
    if (IsCancellation(error))
        std::rethrow_exception(error);
    if (!Folders().IsDevelopmentServer() && !record_.Current().NewVersionAvailable) {
        // Retry and the next start then ask the hub, which may have published a release that starts.
        record_.Current().NewVersionAvailable = true;
        if (const std::exception_ptr saving = co_await ErrorOf(record_.SaveAsync()))
            Log::LogErrorException(saving, u"The package record could not be saved."_s);
    }
    co_await ShowErrorAsync({.Failure = error, .Retry = true});
}

Task<> CustomizationPackageManager::InjectAndReportAsync() {
    co_await injector_.InjectAsync(Folders(), additionalStartupCode_);
    CallCompleteCallback(true);
}

Task<> CustomizationPackageManager::ContinueOfflineAsync(int status) {
    // What is on the disk runs; the update that the record flags is asked for again at the next check.
    if (co_await files_.IsInstalledAsync())
        co_return co_await StartPackageAsync();
    if (co_await files_.HasBackupAsync()) {
        if (const std::exception_ptr error = co_await ErrorOf(files_.UseBackupAsync()))
            co_return co_await ShowErrorAsync({.Failure = error, .Retry = true});
        co_return co_await StartPackageAsync();
    }
    co_await ShowErrorAsync({.Status = status, .Retry = true});
}

Task<> CustomizationPackageManager::ContinueAsync(ContinueWith how) {
    if (how == ContinueWith::Synchronize)
        co_return co_await SynchronizeAndStartAsync();
    if (how == ContinueWith::RollBack) {
        if (const std::exception_ptr error = co_await ErrorOf(synchronization_->RollbackInitialSyncAsync())) {
            // The package before the update must not run on a database that is not its own.
            Log::LogErrorException(error, u"The database could not be rolled back."_s);
            co_return co_await ShowErrorAsync({.Status = 200, .Failure = error, .Retry = true});
        }
    }
    co_await StartPackageAsync();
}

Task<> CustomizationPackageManager::SynchronizeAndStartAsync() {
    const Task<PackageInstallation::Result> synchronizing = installation_.ResynchronizeAsync();
    if (const std::exception_ptr error = co_await ErrorOf(synchronizing))
        co_return co_await ShowErrorAsync({.BackupAvailable = true, .Failure = error, .Retry = true});
    if (synchronizing.Result() != PackageInstallation::Result::Synchronized) {
        // The synchronization has restored its database, which goes with the installed package.
        co_return co_await ShowErrorAsync(
            {.Status = 200, .BackupAvailable = true, .Failure = synchronization_->InitialSyncFailure(), .Retry = true},
            ContinueWith::Start);
    }
    if (const std::exception_ptr error = co_await ErrorOf(installation_.CommitAsync()))
        co_return co_await ShowErrorAsync({.BackupAvailable = true, .Failure = error, .Retry = true});
    versionInformation_.Publish(record_.Current());
    notices_.OnUpdated();
    co_await StartPackageAsync();
}

void CustomizationPackageManager::CallCompleteCallback(bool success) {
    // The event carries the outcome: the shell enables its main menu on true, which Relogin must not do without a
    // package that runs.
    if (const Completed completed = std::exchange(completed_, nullptr))
        completed(success);
    CustomizingInjectionFinished.Raise(success);
}

// Logout

Task<> CustomizationPackageManager::ResetAtLogoutAsync() {
    thread_.Check();
    co_await ErrorOf(initialization_);
    CustomizingInjectionFinished.Raise(false);
    hub_.Forget();
    completed_ = nullptr;
    // The next user must never be started on this user's package and data, also when the scripts cannot be reset.
    const std::exception_ptr resetFailure = co_await ErrorOf(injector_.ResetAsync());
    co_await removal_.RemoveAllAsync();
    installation_.Forget();
    // The information page must not go on naming the content version of a package that is gone.
    versionInformation_.Clear();
    notices_.Forget();
    if (hotReload_)
        hotReload_->Status()->Restart();
    if (resetFailure)
        std::rethrow_exception(resetFailure);
    unauthenticatedDone_.TrySetResult(true);
}

// Views

Task<> CustomizationPackageManager::ShowAsync(std::shared_ptr<ObservableObject> content) {
    if (show_ && content)
        co_await show_(std::move(content));
}

Task<> CustomizationPackageManager::ShowErrorAsync(PackageError error, ContinueWith onContinue) {
    co_await ShowAsync(views_->ErrorView(std::move(error), errorButtons_.For(onContinue)));
}

} // namespace Korvid

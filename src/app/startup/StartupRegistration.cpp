/*
 * Builds the client's object graph on the first call of GetRepository and takes it down in the
 * destructor. The log comes first, then the component registrations, then the modules, which add
 * to the same repository, and last the static Service slots and the navigation's page providers.
 * After that a service is reached either through a container over the repository or through its
 * Service slot, and several objects are put in both so that the two ways meet in one instance. The
 * order matters: some services are resolved while others are still being registered, and several
 * callbacks read slots that are filled near the end.
 */
#include "app/startup/StartupRegistration.h"

#include "app/adapters/GeolocationConnections.h"
#include "app/adapters/NavigationForSync.h"
#include "app/adapters/PackageVersionDetails.h"
#include "app/adapters/ShellConnections.h"
#include "app/adapters/SignInHost.h"
#include "app/adapters/UserNotices.h"
#include "app/modules/ApplicationInfoDialogModule.h"
#include "app/modules/ApplicationInfrastructureModule.h"
#include "app/modules/CommonUiModule.h"
#include "app/modules/HtmlViewerModule.h"
#include "app/modules/PopUpDialogModule.h"
#include "app/modules/PopupMenuModule.h"
#include "app/modules/ThirdPartyLibrariesModule.h"
#include "app/modules/UiServicesModule.h"
#include "app/startup/TelemetryRegistration.h"
#include "attachments/backends/DownloadManager.h"
#include "attachments/cleanup/AttachmentCleanUp.h"
#include "attachments/manager/AttachmentManager.h"
#include "attachments/script/CustomizingAttachments.h"
#include "attachments/uploads/AttachmentUploads.h"
#include "auth/browser/IBrowserService.h"
#include "auth/manager/AuthenticationManager.h"
#include "auth/manager/SignInConnections.h"
#include "data/manager/DataManager.h"
#include "database/manager/DatabaseManager.h"
#include "foundation/build_info/BuildInfo.h"
#include "foundation/culture/CultureService.h"
#include "foundation/culture/CultureUtils.h"
#include "foundation/guid/GuidService.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/Logger.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/settings/InstallationId.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "foundation/time/SchedulerService.h"
#include "framework/components/ApplicationLoader.h"
#include "framework/components/ComponentRepository.h"
#include "hub/adapter/HubServerClientAdapter.h"
#include "hub/adapter/HubServerUriHandler.h"
#include "hub/adapter/IHubNotices.h"
#include "navigation/manager/NavigationManager.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "navigation/scanner/ICustomizingBarcode.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "packages/CustomizationPackageManager.h"
#include "packages/localization/CustomizingLocalizationService.h"
#include "platform/background/BackgroundJobScheduler.h"
#include "platform/background/LogindSleepInhibitor.h"
#include "platform/background/SchedulingServiceTrigger.h"
#include "platform/background/UserManagerTimer.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/crashes/CrashReportFiles.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/display/DesktopAppearance.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/IBackgroundDownloadProvider.h"
#include "platform/location/DevicePositionSource.h"
#include "platform/location/GeolocationService.h"
#include "platform/location/PositionPermissions.h"
#include "platform/secrets/SecureStorage.h"
#include "screens/about/credits/LibraryCredits.h"
#include "screens/attachment_viewer/ViewerProvider.h"
#include "screens/dashboard/DashboardModel.h"
#include "screens/dashboard/DashboardProvider.h"
#include "screens/dashboard/DashboardViewModel.h"
#include "screens/dashboard/signed_in_user/LoggedInUserInfoViewProvider.h"
#include "screens/dashboard/state/SyncStateService.h"
#include "screens/diagnostic_report/DiagnosticReportDialogProvider.h"
#include "screens/feedback/FeedbackProvider.h"
#include "screens/feedback/LoggerSettings.h"
#include "screens/feedback/SendLogActionHandler.h"
#include "screens/online_page/OnlinePageProvider.h"
#include "screens/online_page/OnlinePageSystemBrowserManager.h"
#include "screens/packages/PackageViews.h"
#include "screens/packages/notices/PackageNotification.h"
#include "screens/settings/SettingsPageProvider.h"
#include "screens/showcase/NativeDemoProvider.h"
#include "screens/signin/consent/TelemetryPopupProvider.h"
#include "screens/signin/container/LoginScreens.h"
#include "screens/signin/container/LoginUiHost.h"
#include "screens/signin/web/WaBrowser.h"
#include "screens/signin/web/WebAuthenticationPageProvider.h"
#include "script_api/clipboard/CustomizingClipboardService.h"
#include "script_api/files/CustomizingFilesService.h"
#include "script_api/geolocation/CustomizingGeolocationService.h"
#include "script_api/network/CustomizingNetworkService.h"
#include "script_api/platform/CustomizingPlatformService.h"
#include "script_api/registry/CustomizingRegistryService.h"
#include "script_api/report/CustomizingDiagnosticReportProvider.h"
#include "script_api/report/CustomizingReportService.h"
#include "script_api/search/CustomizingSearchService.h"
#include "script_api/search_manager/ISearchTelemetry.h"
#include "script_api/search_manager/SearchManager.h"
#include "script_api/syncstate/CustomizingSyncStateService.h"
#include "script_api/user/CustomizingUserProperties.h"
#include "script_api/views/CustomizingViewAndMenuServices.h"
#include "scripting/engine/CustomizingEngine.h"
#include "sync/cleanup/CleanupManager.h"
#include "sync/cleanup/ModificationCleanup.h"
#include "sync/interruption/SyncInterrupter.h"
#include "sync/manager/SynchronizationManager.h"
#include "telemetry/PendingCrashReports.h"
#include "telemetry/TelemetryManager.h"
#include "ui/dialogs/bankcard/BankCardReaderDialogModule.h"
#include "ui/dialogs/scanner/BarcodeScannerDialogModule.h"
#include "ui/dialogs/signature/SignaturePadDialogModule.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/elements/search_input/ScriptSearchStarter.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/factory/SnackbarButtonFactory.h"
#include "ui/pages/frame/factory/UiPageFactory.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/pages/kinds/search/SearchPageProvider.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/pages/segments/sections/IUiSectionFactory.h"
#include "ui/services/arguments/ShowArguments.h"
#include "ui/services/edits/EditService.h"
#include "ui/services/loading/WebServiceProvider.h"
#include "ui/services/views/ViewServices.h"
#include "ui/shell/assistant/AssistantProvider.h"
#include "ui/shell/frames/ApplicationConfiguration.h"
#include "ui/shell/links/MainMenuLinkReadiness.h"
#include "ui/shell/links/UriSchemeProtocolTambrel.h"
#include "ui/shell/links/UriSchemeProtocolTambrelAuth.h"
#include "ui/shell/links/UriSchemeProvider.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/remote/AppRemoteControl.h"
#include "ui/shell/spine/MainViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/tracking/IUsageTracker.h"
#include "ui/web/html/WebUtils.h"

#include <QLocale>
#include <QVersionNumber>

namespace Korvid {
namespace {

/// The diagnostic-report upload service's base address; reports fail with a logged reason without one.
QUrl DiagnosticReportServiceUrl() {
    // The settings are loaded again at each call, once for the scripts' report provider and once
    // for the report dialog. A missing address becomes an empty QUrl here, so the registration
    // goes on and the absence shows up when a report is sent.
    return InstallationSettings::Load().Address(u"diagnosticReport.url"_s).value_or(QUrl());
}

} // namespace

// Only the version is read here; the registering waits for GetRepository. An object destroyed
// without that call therefore has neither a container nor a logger, which is why the destructor
// tests both.
StartupRegistration::StartupRegistration(QString dataFolder, StartupOptions options)
    : dataFolder_(std::move(dataFolder)), options_(options), version_(BuildInfo::Version()) {}

// Takes things down against the direction in which they depend on each other: the container
// disposes of its services while the slots and the log still work, then the slots let go, then the
// repository goes, and the log closes last so that the steps before it can still write lines. The
// logger outlives the repository because `logger_` holds a share of its own.
StartupRegistration::~StartupRegistration() {
    if (serviceContainer_)
        serviceContainer_->Dispose();
    // Must come before the repository is destroyed: the ComponentProvider slot holds an object
    // that was built on a reference to it.
    ServiceSlotBase::ResetAll();
    repository_.reset();
    if (logger_) {
        // Detached before it is disposed of, so that a line logged from here on does not go to a
        // closed logger.
        Log::SetInstance(nullptr);
        logger_->Dispose();
    }
}

// The first call does all the work before it returns, and later calls return the same repository.
// The test looks at `repository_`, which is set before the first registration, so a call that
// comes from within the registration gets the repository as far as it is filled and does not start
// a second one. The reference holds until this object is destroyed.
ComponentRepository& StartupRegistration::GetRepository() {
    if (repository_)
        return *repository_;
    repository_ = std::make_unique<ComponentRepository>();
    // The container is made while the repository is still empty, because StartLog and
    // RegisterComponents already resolve services through it: the logger, and the HTTP client
    // provider that the file manager needs.
    serviceContainer_ = std::make_unique<ComponentContainer>(*repository_);
    // Before the registrations, since they use what it leaves behind: `logger_` goes into the
    // telemetry, and the culture service is taken from its slot to be registered.
    StartLog();
    RegisterComponents();
    {
        // The modules live only as long as they register.
        ComponentContainer modules(*repository_);
        // The loader is itself resolved from the short-lived container and is handed that same
        // container, so the modules are not tied to `serviceContainer_`. What they register goes
        // into the shared repository and stays when the block ends.
        modules.ResolveInstance<IApplicationLoader>()->ResolveModules(modules);
    }
    // After the modules, because it resolves interfaces that RegisterComponents does not list,
    // such as `ISignaturePadProvider` and `ICustomizingBarcode`.
    FillServiceLocator();
    // Comes once the slots are filled, so whatever is built or called for the interrupter finds
    // the navigation, the telemetry and the view services in place.
    serviceContainer_->ResolveInstance<ISyncInterrupter>()->Init();
    Log::LogInfo("AppVersion from Assembly: {}, VersionInfo?.InformationalVersion: {}, actually used version:{}",
                 BuildInfo::FileVersion(), BuildInfo::InformationalVersion(), version_.VersionString);
    return *repository_;
}

// Brings up the log as the first registered service, so that the rest of the start can write to
// it. It needs the repository and the container, and it leaves `logger_`, the Log instance and the
// CultureService slot set for the methods that follow.
void StartupRegistration::StartLog() {
    const LogFile logFile{.Path = dataFolder_ + u"/logs"_s};
    // Before this run's lines follow them.
    PendingCrashReports::KeepLogOfCrashedRun(CrashReportFiles::FolderIn(dataFolder_), logFile.AbsoluteName());
    // The options carry the same `logFile` whose name was given to the crash reports above; a
    // different path here would make them keep the wrong log.
    repository_->AddComponent<Logger, ILoggerInternal, IApplicationEventReceiver>(
        Logger::Options{.LogFile = logFile, .Version = version_.VersionString});
    // Resolving it makes the logger now instead of at its first use. The cast gives back the
    // concrete type, which the telemetry is given later; it would yield null if another class were
    // registered as `ILoggerInternal`.
    logger_ = std::dynamic_pointer_cast<Logger>(serviceContainer_->ResolveInstance<ILoggerInternal>());
    Log::SetInstance(logger_);

    Service::CultureService.Set(std::make_shared<CultureService>());
    Log::LogInfo("Supported Languages (ManifestLanguages): {}", TextCatalog::Languages().join(u", "_s));
    Log::LogInfo("Languages List from Settings (GlobalizationPreferences): {}",
                 QLocale::system().uiLanguages().join(u", "_s));
    CultureUtils::InitCultureInfoFromSystem();
}

// Registers the client's own components. Most lines only tell the repository which class stands
// for which interfaces, but objects that are needed at once, or that a slot must share, are made
// here and added as instances. Those lines depend on order: each must follow the objects it takes
// and the registrations it resolves. Callbacks that read a Service slot may be handed over here,
// but must not run before FillServiceLocator has set it.
void StartupRegistration::RegisterComponents() {
    ComponentRepository& repository = *repository_;
    // Loaded once and passed on, so that the addresses, credentials and limits set in this method
    // come from one reading of the settings.
    const InstallationSettings installation = InstallationSettings::Load();
    // Kept in a member because RegisterScriptModules and RegisterBuiltInPages, called further
    // down, both hand it out. Moved below them, it would reach the platform service and both
    // report senders unset.
    installationId_ = InstallationId::LoadOrCreate(dataFolder_);

    repository.AddComponent<ApplicationLoader, IApplicationLoader>();
    SetScriptUiFactories();

    const auto launcher = std::make_shared<DesktopLauncher>();
    repository.AddInstance<ILauncher>(launcher);
    // Shares the launcher registered above, and goes into the repository and the slot as one
    // object. The slot is read again while the navigation, the online pages and the script views
    // are built.
    const auto platform = std::make_shared<PlatformServiceProvider>(launcher);
    repository.AddInstance<IPlatformServices, IPickerService>(platform);
    Service::PlatformServices.Set(platform);
    // The concrete type matters beyond this method: FillServiceLocator casts the registered
    // `IDeviceConfiguration` back to `DeviceConfiguration` for the style manager and would pass
    // null if another class were registered.
    const auto device = Make<DeviceConfiguration>(DeviceConfiguration::Options::Detect(installation));
    device->FollowDesktop(Make<DesktopAppearance>());
    repository.AddInstance<IDeviceConfiguration>(device);
    Service::DeviceConfiguration.Set(device);
    Service::GuidService.Set(std::make_shared<GuidService>());
    // One clock serves the components that resolve it, the telemetry and the geolocation, and
    // FillServiceLocator later puts the same object into the DateTimeService slot.
    const auto clock = std::make_shared<DateTimeService>();
    repository.AddInstance<IDateTimeService>(clock);

    repository.AddComponent<HubServerClientAdapter, IHubServerClientAdapter>();
    repository.AddComponent<HttpClientProvider, IHttpClientProvider, IApplicationEventReceiver>();
    repository.AddComponent<SystemBrowser, ISystemBrowser>();
    repository.AddComponent<ApplicationInfrastructureModule, IModule>();
    repository.AddComponent<PopUpDialogModule, IModule>();
    repository.AddComponent<PopupMenuModule, IModule>();
    repository.AddComponent<BarcodeScannerDialogModule, IModule>();
    repository.AddComponent<SignaturePadDialogModule, IModule>(SignatureInk{});
    repository.AddComponent<BankCardReaderDialogModule, IModule>();
    repository.AddComponent<UriSchemeProvider, IUriSchemeProvider>();
    repository.AddComponent<UriSchemeProtocolTambrel, IUriSchemeProtocol>();
    repository.AddComponent<UriSchemeProtocolTambrelAuth, IUriSchemeProtocol>();
    repository.AddComponent<MainMenuLinkReadiness, IApplicationLinkReadiness>();
    repository.AddComponent<WebAuthenticationPageProvider, ISignInRedirectReceiver>();
    repository.AddComponent<WaBrowser, IAuthenticationBrowser>();
    repository.AddComponent<LoginUiHost>();
    // Both callbacks look up their service when they are called, not now. At this point the
    // ComponentProvider slot is still empty and the telemetry popup is registered only further
    // down, so resolving either here would come too early.
    repository.AddComponent<LoginScreens, ILoginScreens>(LoginScreens::Options{
        .Logout =
            [] { return Service::ComponentProvider->ResolveInstance<IAuthenticationManager>()->PerformLogoutAsync(); },
        .AskTelemetryConsent =
            [] {
                return Service::ComponentProvider->ResolveInstance<TelemetryPopupProvider>()->ShowTelemetryPopupAsync();
            }});
    // Before the sign-in, so that the connections exist when the sign-in hears of the start.
    repository.AddComponent<SignInConnections, IApplicationEventReceiver>();
    // The server address falls back to an empty QUrl when the installation names none, so a
    // missing setting does not stop the registration.
    repository.AddComponent<AuthenticationManager, IAuthenticationManager, ISyncAuthentication, IHubAuthentication,
                            IHttpAuthentication, IApplicationEventReceiver>(
        AuthenticationManager::Options{.AuthServerUrl = installation.Address(u"authentication.url"_s).value_or(QUrl()),
                                       .Credentials = OidcClientCredentials::FromInstallation(installation)});
    repository.AddComponent<SignInHost, ISignInHost>();
    // Takes the structured `Version`, whereas the log, the synchronization and the reports are
    // given the text form `VersionString`. Both come from the same `version_`.
    repository.AddComponent<CustomizationPackageManager, CustomizationPackageManager,
                            IAuthenticationAfterLoginTaskProvider, IApplicationEventReceiver>(
        CustomizationPackageManager::Options{.Version = version_.Version,
                                             .Limits = PackageLimits::FromInstallation(installation)});
    repository.AddComponent<PackageViews, IPackageViews>();
    repository.AddComponent<PackageNotification, IPermanentNotificationProvider>();
    repository.AddInstance<ISecureStorage>(std::make_shared<SecureStorage>(installation, dataFolder_));

    // Resolves the HTTP client provider in the middle of the registration, so `HttpClientProvider`
    // has to be registered above this line. The file manager is made directly because the
    // downloads and the read limits further down use this very object.
    const auto files =
        std::make_shared<FileManager>(dataFolder_, serviceContainer_->ResolveInstance<IHttpClientProvider>(),
                                      ReadLimits::FromInstallation(installation));
    repository.AddInstance<IFileManager>(files);
    Service::FileManager.Set(files);

    repository.AddComponent<CommonUiModule, IModule>();

    Logger::SetMarkUnhandledExceptionsAsHandled(true);

    repository.AddComponent<SchedulingServiceTrigger, IScheduleServiceTrigger>();
    repository.AddInstance<ISystemBackgroundTrigger>(std::make_shared<UserManagerTimer>());
    repository.AddComponent<BackgroundJobScheduler, IBackgroundJobScheduler>();
    repository.AddComponent<UiServicesModule, IModule>(UiServicesModule::Options{
        .StandInPhoto = options_.StandInPhoto, .StandInScannerCodes = options_.StandInScannerCodes});
    repository.AddComponent<ApplicationConfiguration, IApplicationConfiguration, IApplicationEventReceiver>();
    repository.AddComponent<DatabaseManager, IDatabaseManagerBase, IDatabaseManagerLocal, IDatabaseManagerSync,
                            IDatabaseManagerInitialization, IDatabaseManagerCleanup, IDatabaseManagerDevelopment,
                            IDatabaseManagerLogout, IDatabaseManagerModificationStatus>(
        DatabaseManager::Options{.DatabaseName = u"data.db"_s});
    repository.AddComponent<HubServerUriHandler, IHubServerUriHandler, IApplicationEventReceiver>();
    repository.AddComponent<SynchronizationManager, ISynchronizationManager, ISyncInfo, ISynchronizationFirstTimeSetup,
                            IApplicationEventReceiver, IScheduleServiceTask, ICanStartSync>(
        SynchronizationManager::Options{.ClientVersion = version_.VersionString});
    repository.AddComponent<SyncInterrupter, ISyncInterrupter>();
    repository.AddComponent<ModificationCleanup, IModificationCleanup>();
    repository.AddComponent<CustomizingEngine, ICustomizingEngine>();
    // Registers the object that StartLog put into the slot, so scripts, views and slot readers
    // share one culture service. StartLog must have run, or there would be nothing in the slot to
    // register.
    repository.AddInstance<ICultureService>(Service::CultureService.Get());
    // Before the main menu's module: the scripts' texts must be translated when the menu reads them.
    repository.AddComponent<CustomizingLocalizationService, ICustomizationInterfaceProvider>();
    repository.AddComponent<CustomizingUserProperties, ICustomizationInterfaceProvider>();
    repository.AddComponent<DataManager, IDataManager, ISearchCore, ICustomizationInterfaceProvider,
                            IApplicationEventReceiver>(DataManager::Options{});
    // The same settings object goes into the repository, the slot, the telemetry and the
    // geolocation, so a value stored through one of them is kept where the others look for it.
    const auto settings = std::make_shared<SettingsStorageProvider>(dataFolder_);
    repository.AddInstance<ISettingsStorageProvider>(settings);
    Service::SettingsStorageProvider.Set(settings);
    const auto connectivity = std::make_shared<Connectivity>();
    repository.AddInstance<IConnectivity>(connectivity);
    Service::Connectivity.Set(connectivity);
    // Made here from finished objects, so it has to follow the settings, the clock and the
    // connectivity above as well as StartLog, which sets `logger_`.
    const auto telemetry =
        CreateTelemetry(installation, {.Settings = settings,
                                       .Clock = clock,
                                       .Connectivity = connectivity,
                                       .Http = serviceContainer_->ResolveInstance<IHttpClientProvider>(),
                                       .Logger = logger_,
                                       .DataFolder = dataFolder_});
    // One object answers for telemetry, synchronization, search and usage tracking. It also fills
    // the UsageTracker slot below, while the Telemetry slot gets it later, when FillServiceLocator
    // resolves `ITelemetryManager`.
    repository
        .AddInstance<ITelemetryManager, ISyncTelemetry, ISearchTelemetry, IUsageTracker, IApplicationEventReceiver>(
            telemetry);
    Service::UsageTracker.Set(telemetry);
    repository.AddComponent<TelemetryPopupProvider>();
    // Takes the file manager and the telemetry as objects instead of having them resolved, and so
    // must stay below both.
    repository.AddComponent<DownloadManager, IDownloadManager>(TransferServices{
        .Http = serviceContainer_->ResolveInstance<IHttpClientProvider>(), .Files = files, .Telemetry = telemetry});
    repository.AddComponent<AttachmentManager, IAttachmentManager, IDataAttachments, ISyncAttachments, ILoadOnStartUp,
                            IApplicationEventReceiver>(AttachmentManager::Options{
        .CreateUploads = AttachmentUploads::Create, .CreateCleanUp = AttachmentCleanUp::Create});
    // Passes on the limits that the file manager was made with, so the cap on an answer to a
    // script's request comes from the same reading of the settings. It also relies on
    // `installationId_` being set above.
    RegisterScriptModules(files->Limits());
    RegisterBuiltInPages();
    NativeDemoProvider::Register(repository, installation.Flag(u"showcase"_s));
    repository.AddComponent<CleanupManager, ICleanupManager>();
    repository.AddComponent<ViewServices, IViewServices, ILongRunningTasks>(
        ViewServices::Options{.SleepInhibitor = std::make_shared<LogindSleepInhibitor>()});
    repository.AddComponent<UserNotices, ICleanupAlerts, IHubNotices>();
    repository.AddComponent<PreserveViewStateService, IPreserveViewService, IApplicationEventReceiver>();
    repository.AddComponent<NavigationForSync, ISyncNavigation>();
    repository.AddComponent<ShowArguments, IApplicationEventReceiver>();

    // Without a location service, scripts hear "NotSupported".
    const auto positions =
        DevicePositionSource::Create({.Plugin = DevicePositionSource::DesktopPlugin.toString(),
                                      .BusService = DevicePositionSource::DesktopService.toString()});
    // With a position source, its permissions are wrapped around the platform's; with none,
    // `positions` is null and the platform's permissions are used as they are, so the service
    // below gets a permissions object in both cases.
    const std::shared_ptr<IDevicePermissions> permissions =
        positions ? std::make_shared<PositionPermissions>(platform->Permissions(), positions) : platform->Permissions();
    const auto geolocation = std::make_shared<GeolocationService>(
        positions, permissions, settings, clock, [](QString title, QString message, DialogOption option) -> Task<> {
            // Reads the ViewServices slot when a dialog is asked for. The slot is filled only by
            // FillServiceLocator, so the geolocation must not ask before then. The single option
            // is wrapped in a list, which gives a dialog with one button.
            co_await Service::ViewServices->ShowSelectionDialogAsync(std::move(title), std::move(message),
                                                                     {std::move(option)});
        });
    repository.AddInstance<IGeolocationService, IGeolocationServiceInternal>(geolocation);
    repository.AddComponent<GeolocationConnections, ILoadOnStartUp>();
    repository.AddComponent<ShellConnections, ILoadOnStartUp>();
}

// Registers what scripts can call, mostly as `ICustomizationInterfaceProvider`, together with the
// services behind it. The view and menu services are left out, because they need the navigation,
// which does not exist yet; RegisterScriptViews adds them later.
void StartupRegistration::RegisterScriptModules(const ReadLimits& readLimits) {
    ComponentRepository& repository = *repository_;
    repository.AddComponent<CustomizingSyncStateService, ICustomizationInterfaceProvider>();
    repository.AddComponent<CustomizingRegistryService, ICustomizationInterfaceProvider>();
    repository.AddComponent<CustomizingFilesService, ICustomizationInterfaceProvider>(
        CustomizingFilesService::Options{});
    repository.AddComponent<CustomizingAttachments, ICustomizationInterfaceProvider, ICustomizingAttachmentsInternal>();
    // Both folders are derived from `dataFolder_`: with a data folder of "/d", the temporary files
    // go to "/d/temp". PackageFolders works out the package folder, so its layout is not repeated
    // here.
    repository.AddComponent<CustomizingReportService, ICustomizationInterfaceProvider>(
        CustomizingReportService::Options{.TemporaryFolder = dataFolder_ + u"/temp"_s,
                                          .PackageFolder = PackageFolders::UnderDataFolder(dataFolder_).Package});
    // Scripts get the version in two forms: `Version` is formatted from the structured number, and
    // `VersionName` is the text that the log and the reports show.
    repository.AddComponent<CustomizingPlatformService, ICustomizationInterfaceProvider>(
        CustomizingPlatformService::Options{
            .Version = VersionUtility::GetVersionString(version_.Version),
            .VersionName = version_.VersionString,
            .InstallId = installationId_,
            .VersionInformation = [] {
                // Asked anew at each call, so a script hears of the packages as they are then and
                // not as they were at the start. The lookup goes through a slot that is still
                // empty while this line registers the callback.
                return Service::ComponentProvider->ResolveInstance<CustomizationPackageManager>()->VersionInformation();
            }});
    repository.AddComponent<CustomizingDiagnosticReportProvider, ICustomizationInterfaceProvider>(
        CustomizingDiagnosticReportProvider::Options{.VersionString = version_.VersionString,
                                                     .ServiceUrl = DiagnosticReportServiceUrl(),
                                                     .InstallId = installationId_});
    repository.AddComponent<WebServiceProvider, IWebServiceProvider>();
    repository.AddComponent<CustomizingNetworkService, ICustomizationInterfaceProvider>(
        CustomizingNetworkService::Options{.MaximumAnswer = readLimits.ScriptAnswer});
    repository.AddComponent<CustomizingGeolocationService, ICustomizationInterfaceProvider>();
    repository.AddComponent<CustomizingClipboardService, ICustomizationInterfaceProvider>();
    repository.AddComponent<CustomizingSearchService, ICustomizationInterfaceProvider, ISearchService>();
    repository.AddComponent<SearchManager, ISearchManager>();
    // RegisterScriptViews resolves this as `IUiFactory` and puts it into the UiFactory slot. It is
    // not the class named `UiFactory`, which SetScriptUiFactories puts into the
    // UiIntrinsicElementFactory slot.
    repository.AddComponent<ScriptPageViews, IUiFactory>();
    repository.AddComponent<SnackbarButtonFactory, ISnackbarButtonFactory>();
    repository.AddComponent<AppRemoteControl, IApplicationEventReceiver>(AppRemoteControl::Options{});
}

// Registers the pages that the client brings itself and the services behind them. Being registered
// does not yet make a page reachable: RegisterScriptViews resolves the dashboard, settings,
// feedback and viewer providers and hands them to the navigation, so a new page with main view
// content needs a line there too.
void StartupRegistration::RegisterBuiltInPages() {
    ComponentRepository& repository = *repository_;
    repository.AddComponent<SyncStateService, ISyncStateService>();
    repository.AddComponent<DashboardModel, IDashboardModel>();
    repository.AddComponent<DashboardViewModel>();
    repository.AddComponent<DashboardProvider, IMainMenuProvider>();
    repository.AddComponent<SettingsPageProvider, IMainMenuProvider>();
    repository.AddComponent<LoggedInUserInfoViewProvider, IApplicationInfoDetailsProvider>();
    repository.AddComponent<FeedbackProvider, IMainMenuProvider>();
    repository.AddComponent<LoggerSettings, LoggerSettings, IApplicationEventReceiver>();
    repository.AddComponent<SendLogActionHandler, ISystemNotificationButtonHandler>();
    // Uses the same address, version text and installation id as the scripts' report provider, so
    // a report carries the same identity whether a script or the dialog sends it. Keep the two
    // option lists alike.
    repository.AddComponent<DiagnosticReportDialogProvider, IDiagnosticReportDialogProvider>(
        DiagnosticReportDialogProvider::Options{.VersionString = version_.VersionString,
                                                .ServiceUrl = DiagnosticReportServiceUrl(),
                                                .InstallId = installationId_});
    repository.AddComponent<PackageVersionDetails, IApplicationInfoDetailsProvider>();
    repository.AddComponent<HtmlViewerModule, IModule>();
    repository.AddComponent<ViewerProvider, IViewerProvider>();
    repository.AddComponent<ApplicationInfoDialogModule, IModule>(
        ApplicationInfoProvider::GetOptions([shown = version_.VersionString] {
            return ApplicationInfoProvider::Options{.ApplicationName = u"Tambrel Mobile Client"_s,
                                                    .Logo = u"AppIcon"_s,
                                                    .CopyrightInfo = Texts::General(u"CopyrigthInfo"_s),
                                                    .VersionInfo = shown,
                                                    .PrivacyPolicy = Texts::Licence(u"PrivacyPolicy_Text"_s)};
        }));
    // The credits are read right here, during the registration, and not when the page opens.
    repository.AddComponent<ThirdPartyLibrariesModule, IModule>(
        ThirdPartyLibrariesModule::Options{.InfoItemGroups = {LibraryCredits::Read()}});
}

// Fills slots only and registers nothing in the repository, so these factories are reached through
// Service alone. They take no arguments, which lets this run before the other services exist.
void StartupRegistration::SetScriptUiFactories() {
    // Before the modules: the popup menus build a script's element with the element factory.
    Service::UiIntrinsicElementFactory.Set(std::make_shared<UiFactory>());
    Service::UiPageFactory.Set(std::make_shared<UiPageFactory>());
    Service::UiPageHeaderFactory.Set(std::make_shared<HeaderFactory>());
    Service::UiPageFooterFactory.Set(std::make_shared<FooterFactory>());
    Service::UiElementFooterFactory.Set(std::make_shared<ElementFooterFactory>());
    Service::UiSectionFactory.Set(std::make_shared<SectionFactory>());
}

// Connects the page providers with the navigation and adds the scripts' view services, which need
// it. It runs from FillServiceLocator, after the modules have registered and once the platform and
// culture slots are set, since it reads both.
void StartupRegistration::RegisterScriptViews(const std::shared_ptr<INavigationManager>& navigation) {
    ComponentContainer& services = *serviceContainer_;
    const auto pages = services.ResolveInstance<IUiFactory>();
    Service::UiFactory.Set(pages);
    // The navigation holds its providers weakly: the repository keeps this one for as long as the application runs.
    const auto search = std::make_shared<SearchPageProvider>(services.ResolveInstance<ISearchManager>(), nullptr);
    // Adding the provider to the repository is what keeps it alive: `search` is a local, and
    // without this line the navigation's weak reference would expire when the method returns.
    repository_->AddInstance<SearchPageProvider>(search);
    navigation->RegisterMainViewContentProvider(search);
    navigation->RegisterMainViewContentProvider(services.ResolveInstance<DashboardProvider>());
    navigation->RegisterMainViewContentProvider(services.ResolveInstance<ApplicationInfoProvider>());
    navigation->RegisterMainViewContentProvider(services.ResolveInstance<FeedbackProvider>());
    navigation->RegisterMainViewContentProvider(services.ResolveInstance<SettingsPageProvider>());
    navigation->RegisterMainViewContentProvider(services.ResolveInstance<ViewerProvider>());
    // One provider serves both the navigation and the scripts' services below, so an online page
    // opened by a script is shown by the provider that the navigation knows.
    const auto onlinePages = CreateOnlinePageProvider(navigation);
    navigation->RegisterMainViewContentProvider(onlinePages);
    // Last of the modules, so "mainMenu/v1" finds "localization/v1" in place.
    repository_->AddInstance<CustomizingViewAndMenuServices, ICustomizationInterfaceProvider, IMainMenuProvider,
                             IMainViewContentProvider>(
        CustomizingViewAndMenuServices::Create({.Navigation = navigation,
                                                .Views = services.ResolveInstance<IViewServices>(),
                                                .UiFactory = pages,
                                                .SnackbarButtons = services.ResolveInstance<ISnackbarButtonFactory>(),
                                                .Platform = Service::PlatformServices.Get(),
                                                .Cultures = Service::CultureService.Get(),
                                                .Search = std::make_shared<ScriptSearchStarter>(),
                                                .Barcode = services.ResolveInstance<ICustomizingBarcode>(),
                                                .OnlinePages = onlinePages}));
}

// Makes the provider of online pages, stores it in the repository and returns it for the caller to
// register with the navigation. The scanner and the signature pad are not among the registrations
// of RegisterComponents, so the modules must have been resolved before.
std::shared_ptr<OnlinePageProvider>
StartupRegistration::CreateOnlinePageProvider(const std::shared_ptr<INavigationManager>& navigation) {
    ComponentContainer& services = *serviceContainer_;
    // Resolved once and given to both the pages and the system browser manager, so the two work
    // with the same sign-in.
    const auto authentication = services.ResolveInstance<IAuthenticationManager>();
    auto provider = std::make_shared<OnlinePageProvider>(OnlinePageViewModel::Dependencies{
        .Authentication = authentication,
        .Scanner = services.ResolveInstance<IBarcodeScannerProvider>(),
        .SignaturePad = services.ResolveInstance<ISignaturePadProvider>(),
        .SystemBrowser = std::make_shared<OnlinePageSystemBrowserManager>(
            authentication, services.ResolveInstance<ISystemBrowser>(), navigation),
        .Platform = Service::PlatformServices.Get(),
        .Navigation = navigation,
        .CustomJavaScript = WebUtils::GetOnlinePageJavaScriptCode(VersionUtility::GetVersionString(version_.Version),
                                                                  version_.VersionString)});
    // The navigation holds its providers weakly.
    repository_->AddInstance<OnlinePageProvider>(provider);
    return provider;
}

// Fills the slots whose services can be resolved only now that the registrations are complete;
// those that were needed earlier, such as PlatformServices and FileManager, were set along the
// way. The order inside matters as well, because the navigation, the script views and the style
// manager are built from what the lines above them provide.
void StartupRegistration::FillServiceLocator() {
    ComponentContainer& services = *serviceContainer_;
    Service::ViewServices.Set(services.ResolveInstance<IViewServices>());
    Service::PreserveViewService.Set(services.ResolveInstance<IPreserveViewService>());
    Service::ApplicationConfiguration.Set(services.ResolveInstance<IApplicationConfiguration>());
    // From here on, callbacks handed over during the registration can find their services, such as
    // the logout and the consent question of the sign-in screens. It is built on a reference to
    // the repository and must not outlive it.
    Service::ComponentProvider.Set(std::make_shared<ComponentProvider>(*repository_));
    Service::HttpClientProvider.Set(services.ResolveInstance<IHttpClientProvider>());
    Service::BackgroundDownloadProvider.Set(services.ResolveInstance<IBackgroundDownloadProvider>());
    Service::BrowserService.Set(services.ResolveInstance<IBrowserService>());
    const auto navigation = std::make_shared<NavigationManager>(services.ResolveInstance<IPreserveViewService>(),
                                                                Service::PlatformServices.Get(),
                                                                services.ResolveInstance<ITelemetryManager>());
    // Set before the script views are registered, so anything built there that reads the slot
    // finds the same navigation that is passed as the argument.
    Service::Navigation.Set(navigation);
    RegisterScriptViews(navigation);
    Service::EditService.Set(Make<EditService>());
    // Before the colours: a broken package theme is reported as they are read.
    Service::Telemetry.Set(services.ResolveInstance<ITelemetryManager>());
    // The cast reaches the concrete device configuration that RegisterComponents registered.
    // Whether a dark theme is supported comes from the start options.
    Service::ApplicationStyleManager.Set(Make<ApplicationStyleManager>(
        ApplicationStyleManager::Options{.ApplicationDataPath = dataFolder_,
                                         .SupportDarkTheme = options_.SupportDarkTheme},
        std::dynamic_pointer_cast<DeviceConfiguration>(services.ResolveInstance<IDeviceConfiguration>())));
    Service::SchedulerService.Set(std::make_shared<SchedulerService>());
    Service::DateTimeService.Set(services.ResolveInstance<IDateTimeService>());
    Service::GeolocationService.Set(services.ResolveInstance<IGeolocationService>());
    Service::Assistant.Set(std::make_shared<AssistantProvider>());
}

} // namespace Korvid

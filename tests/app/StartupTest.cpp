/*
 * Runs the real start-up registration, and in the later tests the main application on top of it,
 * over a temporary folder, and checks what comes out through resolved components, the service
 * slots, the window and the log file. A test without a window builds a ComponentContainer on the
 * repository and asks it for interfaces; a test of the lifecycle builds a MainApplication on the
 * registration and calls its launch, activation and close handlers itself. Much of the evidence is
 * text in the log, which another thread writes, so tests poll for it. The service slots, the
 * environment and the closing flag belong to the process, so they outlive a single test unless
 * something resets them.
 */
#include "app/lifecycle/MainApplication.h"
#include "app/startup/StartupRegistration.h"
#include "auth/browser/IBrowserService.h"
#include "data/facades/IDataAttachments.h"
#include "data/facades/IDataManager.h"
#include "foundation/build_info/BuildInfo.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/lifecycle/IScheduleServiceTask.h"
#include "foundation/media/IMediaProvider.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/components/ComponentContainer.h"
#include "framework/tasks/ApplicationClosing.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/views/INavigationView.h"
#include "packages/CustomizationPackageManager.h"
#include "platform/background/IBackgroundJobScheduler.h"
#include "platform/background/IBackgroundService.h"
#include "platform/desktop/IPickerService.h"
#include "platform/files/FileInfo.h"
#include "platform/media/ICryptoService.h"
#include "platform/media/IPhotoCamera.h"
#include "platform/media/IScannerFrameSource.h"
#include "platform/media/ISoundPlayer.h"
#include "platform/notifications/INotificationProvider.h"
#include "screens/about/ApplicationInfoProvider.h"
#include "screens/about/ApplicationInfoViewModel.h"
#include "screens/about/credits/IThirdPartyLibrariesProvider.h"
#include "screens/dashboard/DashboardProvider.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/search_manager/ISearchManager.h"
#include "script_api/views/IUiFactory.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "sync/facades/ISynchronizationManager.h"
#include "sync/manager/SynchronizationManager.h"
#include "ui/dialogs/selection/IPopupDialogProvider.h"
#include "ui/elements/search_input/ScriptSearchStarter.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/shell/links/IUriSchemeProtocol.h"
#include "ui/theme/application/App.h"

#include <QFile>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// A start-up over folders of its own.
class Startup : public testing::Test {
protected:
    // Both members are initialised before this body runs, so the variables reach only code that
    // reads them after the StartupRegistration has been constructed.
    Startup() {
        // Each variable gets a folder named after itself under the temporary home, for example
        // home/XDG_CACHE_HOME, so a run neither reads nor changes the settings of the user who
        // runs the tests. The next test's fixture overwrites the values with its own home.
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, home_.filePath(QString::fromLatin1(variable)).toUtf8());
        QDir().mkpath(home_.filePath(u"data"_s));
    }
    // Work already posted runs while the components still exist, then the registration goes, and
    // the second round runs what that release posted itself. A test may have emptied `startup_`
    // already; resetting it again does nothing.
    ~Startup() override {
        MainApplication::FinishPostedWork();
        startup_.reset();
        MainApplication::FinishPostedWork();
    }

    // Gives an empty text while the log cannot be opened, so a caller that polls with contains()
    // just goes on waiting until the file appears. Each call reads the whole file anew.
    QString LogText() const {
        QFile file(home_.filePath(u"data/logs/log.txt"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before `startup_` and so destroyed after it: the folder is still there while the
    // components shut down and write their last log lines.
    QTemporaryDir home_;
    // Optional so that a test or the destructor can end the registration at a chosen moment. A
    // MainApplication is built on a reference to it and has to be gone before the reset.
    std::optional<StartupRegistration> startup_{std::in_place, home_.filePath(u"data"_s)};
};

TEST_F(Startup, RegistersWhatTheLifecycleAndTheLocatorNeedOnce) {
    ComponentRepository& repository = startup_->GetRepository();
    // The second call has to hand back the same repository, not register everything again into a
    // new one.
    EXPECT_EQ(&startup_->GetRepository(), &repository);
    ComponentContainer container(repository);

    const auto receivers = container.ResolveInstances<IApplicationEventReceiver>();
    EXPECT_GE(receivers.size(), 5u);
    // One object serves both interfaces: the schedule task must be the synchronization manager
    // itself, not a second instance with a state of its own.
    EXPECT_EQ(container.ResolveInstance<IScheduleServiceTask>(),
              std::dynamic_pointer_cast<IScheduleServiceTask>(container.ResolveInstance<ISynchronizationManager>()));
    // The braced list is evaluated in full before the first pass of the loop, so every component
    // here is resolved even when an earlier one came back null. The last entry also checks the
    // concrete type behind its interface.
    for (const bool resolved : {container.ResolveInstance<IDataManager>() != nullptr,
                                container.ResolveInstance<IBackgroundJobScheduler>() != nullptr,
                                container.ResolveInstance<IBackgroundService>() != nullptr,
                                container.ResolveInstance<INotificationProvider>() != nullptr,
                                container.ResolveInstance<IMediaProvider>() != nullptr,
                                container.ResolveInstance<ICryptoService>() != nullptr,
                                container.ResolveInstance<IPickerService>() != nullptr,
                                container.ResolveInstance<IBrowserService>() != nullptr,
                                container.ResolveInstance<IPopupMenuProvider>() != nullptr,
                                container.ResolveInstance<IPopupDialogProvider>() != nullptr,
                                container.ResolveInstance<IUriSchemeProvider>() != nullptr,
                                // Every "Send Report" button opens it; it needs the page's services.
                                container.ResolveInstance<IDiagnosticReportDialogProvider>() != nullptr,
                                std::dynamic_pointer_cast<CustomizationPackageManager>(
                                    container.ResolveInstance<IAuthenticationAfterLoginTaskProvider>()) != nullptr})
        EXPECT_TRUE(resolved);

    // The slots hold services of different types; pointers to their common base let one loop ask
    // each whether it is filled, without touching the service in it.
    const ServiceSlotBase* const services[] = {&Service::FileManager,
                                               &Service::CultureService,
                                               &Service::PlatformServices,
                                               &Service::DeviceConfiguration,
                                               &Service::GuidService,
                                               &Service::SettingsStorageProvider,
                                               &Service::Connectivity,
                                               &Service::ComponentProvider,
                                               &Service::HttpClientProvider,
                                               &Service::BackgroundDownloadProvider,
                                               &Service::BrowserService,
                                               &Service::ApplicationStyleManager,
                                               &Service::SchedulerService,
                                               &Service::DateTimeService,
                                               &Service::GeolocationService,
                                               &Service::Telemetry,
                                               &Service::Assistant,
                                               &Service::ViewServices,
                                               &Service::PreserveViewService,
                                               &Service::EditService,
                                               &Service::Navigation,
                                               &Service::ApplicationConfiguration,
                                               &Service::UiIntrinsicElementFactory,
                                               &Service::UiPageFactory,
                                               &Service::UiPageHeaderFactory,
                                               &Service::UiPageFooterFactory,
                                               &Service::UiElementFooterFactory,
                                               &Service::UiSectionFactory,
                                               &Service::UiFactory};
    for (const ServiceSlotBase* slot : services)
        EXPECT_TRUE(slot->IsSet());
    // Registration must leave this slot empty, unlike those in the list above.
    EXPECT_FALSE(Service::LoggerSettings.IsSet());
    // The first line of start-up's own, in every language that the texts come in.
    WaitUntil([&] {
        return LogText().contains(
            u"Supported Languages (ManifestLanguages): cs, de, en, es, fr, it, ja, nl, sv, zh-CN"_s);
    });
}

/// Whether this process has mapped a file whose path holds `name`.
bool IsMapped(const QString& name) {
    // On Linux this file lists the process's memory mappings with the path of each mapped file,
    // and reading it again shows the state at that moment.
    QFile maps(u"/proc/self/maps"_s);
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    // A plain substring search, so a name without its ending is enough: "libQt6Multimedia" also
    // matches a path that ends in "libQt6Multimedia.so.6".
    return QString::fromUtf8(maps.readAll()).contains(name);
}

/// Qt Multimedia comes with the media library, which the camera loads when it first starts.
TEST_F(Startup, LoadsTheMediaLibraryOnlyAtTheFirstUseOfACameraOrASound) {
    ComponentContainer container(startup_->GetRepository());
    const auto camera = container.ResolveInstance<IPhotoCamera>();
    // All three are resolved before the mappings are read, which shows that creating the objects
    // alone loads nothing.
    ASSERT_TRUE(camera && container.ResolveInstance<IScannerFrameSource>() &&
                container.ResolveInstance<ISoundPlayerProvider>());
    // Mappings belong to the whole process, so these two checks hold only while nothing that ran
    // earlier in the same process has loaded the libraries.
    EXPECT_FALSE(IsMapped(u"libQt6Multimedia"_s));
    EXPECT_FALSE(IsMapped(u"libtambrel_media_devices"_s));

    // There is no camera here, but asking is what loads it.
    camera->Start(nullptr, {});
    // Read straight after Start() returns, without polling: the loading has to happen within that
    // call.
    EXPECT_TRUE(IsMapped(u"libtambrel_media_devices"_s));
    EXPECT_TRUE(IsMapped(u"libQt6Multimedia"_s));
}

TEST_F(Startup, AttachmentsTakeNoFileThatIsNotThere) {
    ComponentContainer container(startup_->GetRepository());

    const auto attachments = container.ResolveInstance<IDataAttachments>();
    // The home is a fresh temporary folder and nobody put a photo there. The error comes out of
    // Await, so the task has to fail rather than finish with an empty result.
    EXPECT_THROWS(Await(attachments->AddUploadAsync(home_.filePath(u"photo.jpg"_s))), IOException,
                  "Provided file does not exist.");
    EXPECT_THROWS(Await(container.ResolveInstance<IAttachmentManager>()->SaveFileAsync(
                      FileInfo(home_.filePath(u"report.pdf"_s)), false)),
                  IOException, "report.pdf");
}

TEST_F(Startup, AScriptPageThatCannotBeBuiltShowsTheErrorPage) {
    ComponentContainer container(startup_->GetRepository());
    NavigationUriBuilder uri(NavigationPageType::Page);
    NavigationUriCustomizingPage::SetPageName(uri, u"orders"_s);
    // No package defines a page called "orders", so building it fails. The factory is expected to
    // turn that failure into a view the user can see, neither throwing nor returning null.
    const auto view = Await(container.ResolveInstance<IUiFactory>()->GetViewAsync(uri.Create(), JsPageDescription()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NavigationLevel(), "errorPage:");
}

TEST_F(Startup, OffersEveryScriptModuleOnceAndTheTextsBeforeTheMainMenu) {
    ComponentContainer container(startup_->GetRepository());
    QStringList names;
    for (const auto& provider : container.ResolveInstances<ICustomizationInterfaceProvider>()) {
        for (const ScriptModule& module : provider->ProvidedInterfaces())
            names.append(module.Name);
    }

    // A count of exactly one catches both a module that no provider offers and one that two
    // providers offer.
    for (const char* name : {"localization", "user", "data", "views", "mainMenu", "syncState", "registry", "files",
                             "report", "platform", "network", "geolocation", "clipboard", "search"})
        EXPECT_EQ(names.count(QString::fromLatin1(name)), 1) << name << " in " << names.join(u", "_s).toStdString();
    // Positions follow the order in which the container returns the providers. A missing name
    // would give -1 and pass here, which the counts above rule out.
    EXPECT_LT(names.indexOf(u"localization"_s), names.indexOf(u"mainMenu"_s));
    EXPECT_NE(container.ResolveInstance<ISearchManager>(), nullptr);
}

TEST_F(Startup, TheMainMenuOffersTheInformationPageWithTheUsersCardTheBuildsVersionAndTheCredits) {
    ComponentContainer container(startup_->GetRepository());
    QStringList entries;
    for (const auto& provider : container.ResolveInstances<IMainMenuProvider>()) {
        // Each item becomes one line of id, caption, position and popup flag, so a single
        // comparison covers all four: "about About -1 true" is the item "about" at position -1
        // that opens as a popup.
        for (const auto& item : provider->MenuItems())
            entries.append(Format("{} {} {} {}", item->Id(), item->Caption(), item->MenuPosition(), item->IsPopup()));
    }
    EXPECT_THAT(entries, testing::Contains("about About -1 true"));

    const auto view = Await(container.ResolveInstance<ApplicationInfoProvider>()->GetViewAsync(
        NavigationUriBuilder(NavigationPageType::ApplicationInfoPage).Create()));
    EXPECT_EQ(view->NavigationLevel(), "AppInfo");
    EXPECT_TRUE(view->IsCancelableView());
    const auto page = std::dynamic_pointer_cast<ApplicationInfoViewModel>(view->GetView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->VersionInfo(), BuildInfo::Version().VersionString);
    EXPECT_THAT(page->PrivacyPolicy().toStdString(), testing::HasSubstr("<head>#htmlHeadContent#"));
    // No package yet, so no content version; the signed-in user's card is the one group.
    EXPECT_TRUE(page->CombinedVersionInfo().isEmpty());
    // Asserted rather than expected, because the next statement indexes the first group.
    ASSERT_EQ(page->InfoItemGroups().size(), 1);
    EXPECT_NE(
        std::dynamic_pointer_cast<ApplicationInfoCustomViewItemAdapter>(page->InfoItemGroups()[0]->InfoItems()[0]),
        nullptr);

    // Every credited library has its licence text.
    const auto credits = container.ResolveInstance<IThirdPartyLibrariesProvider>()->Groups();
    ASSERT_EQ(credits.size(), 1);
    EXPECT_EQ(credits[0].Description, "3rd Party Libraries");
    EXPECT_GE(credits[0].InfoItems.size(), 20);
    for (const auto& item : credits[0].InfoItems) {
        const auto library = std::dynamic_pointer_cast<ApplicationInfoLibraryItem>(item);
        ASSERT_NE(library, nullptr);
        EXPECT_TRUE(library->WebPageUri.isValid()) << library->Title.toStdString();
        // The marker is expected literally, so the licence text still carries it in its head when
        // the provider hands it out.
        EXPECT_THAT(library->LicenseHtmlContent.toStdString(), testing::StartsWith("<html><head>#htmlHeadContent#"))
            << library->Title.toStdString();
    }
}

TEST_F(Startup, TheMainMenuOffersTheDashboardWhichBuildsItsPageFromTheSynchronizationsState) {
    ComponentContainer container(startup_->GetRepository());
    QStringList entries;
    for (const auto& provider : container.ResolveInstances<IMainMenuProvider>()) {
        for (const auto& item : provider->MenuItems())
            entries.append(Format("{} {} {}", item->Id(), item->Caption(), item->MenuPosition()));
    }
    // 2147483647 is the largest value of a 32-bit int, against -1 for the information page.
    EXPECT_THAT(entries, testing::Contains("dashboard System 2147483647"));

    const auto view = Await(container.ResolveInstance<DashboardProvider>()->GetViewAsync(
        NavigationUriBuilder(NavigationPageType::Dashboard).Create()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NavigationLevel(), "DashboardPage");
    // The view is returned before its content is known to be there; the caption in the log shows
    // that the page was built with its section on synchronization errors.
    WaitUntil([&] { return LogText().contains(u"Caption: 'Sync Errors'"_s); });
}

TEST_F(Startup, ASearchThatAScriptStartsOpensTheSearchPage) {
    MainApplication client(*startup_);
    client.OnLaunched({});
    // Starting from the dashboard makes the last check meaningful: the current page can be the
    // search page only if the script's call navigated there.
    Await(Service::Navigation->NavigateToRootAsync(NavigationUriBuilder(NavigationPageType::Dashboard).Create(),
                                                   std::nullopt, false));

    Await(ScriptSearchStarter().StartSearchAsync(nullptr));

    const std::optional<NavigationUri> shown = Service::Navigation->GetCurrentNavigationUri();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Action(), NavigationPageType::SearchPage);
}

TEST_F(Startup, ABackgroundRunReachesTheSynchronization) {
    MainApplication client(*startup_);
    client.OnLaunched({});
    // Shared, because the run goes on after OnBackgroundActivated() returns and the test watches
    // the same object for its completion.
    const auto activation = std::make_shared<BackgroundActivation>();

    client.OnBackgroundActivated(activation);

    WaitUntil([&] { return activation->IsCompleted(); });
    // The log is written on a thread of its own.
    WaitUntil([&] { return LogText().contains(u"Fetch event triggered."_s); });
}

TEST_F(Startup, ALaterStartBringsTheMinimisedWindowBackAndTheLogFollowsTheWindow) {
    MainApplication client(*startup_);
    client.OnLaunched({});
    QQuickWindow& window = client.Application()->Window();
    window.showMinimized();
    ASSERT_TRUE(window.windowStates().testFlag(Qt::WindowMinimized));
    // Activation waits until the log has noted the background, so that the lines of the minimising
    // and of the return cannot mix.
    WaitUntil([&] { return LogText().contains(u"Application Lifecycle entered background"_s); });

    client.OnActivated({});

    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(window.isVisible());
    window.close();
    WaitUntil([&] { return LogText().contains(u"Application Lifecycle OnWindowClosed"_s); });
    const QString log = LogText();
    // The expected lines in the order of the steps above: launch, minimise, activation, close.
    // Other lines may stand between them.
    const QStringList lines{u"Application Lifecycle leaving background"_s,
                            u"Application Lifecycle OnWindowVisibilityChanged true"_s,
                            u"Application Lifecycle OnWindowVisibilityChanged false"_s,
                            u"Application Lifecycle entered background"_s,
                            u"Application Lifecycle Kind Launch"_s,
                            u"### OnActivated:PreviousExecutionState Running"_s,
                            u"### OnActivated:e Launch"_s,
                            u"Application Lifecycle leaving background"_s,
                            u"Application Lifecycle OnWindowClosed"_s};
    qsizetype from = 0;
    for (const QString& line : lines) {
        // The search resumes one character past the last hit, so a line listed twice must occur
        // twice: if "leaving background" was found at 100, the next search starts at 101. A miss
        // gives -1, and the assertion stops the test before that could serve as a start position.
        from = log.indexOf(line, from);
        ASSERT_GE(from, 0) << line.toStdString() << " in order, in\n" << log.toStdString();
        ++from;
    }
}

TEST_F(Startup, ClosingReleasesTheComponentsAndFlushesTheLog) {
    {
        MainApplication client(*startup_);
        client.OnLaunched({});
        ASSERT_NE(client.Application(), nullptr);
        EXPECT_TRUE(client.Application()->Window().isVisible());
        EXPECT_TRUE(Service::ViewServices->UiInitialized());
        client.OnActivated({});
    }
    // The client has gone with the block above; its posted work runs next, and only then is the
    // registration released. The log is read right after that without polling, so the release
    // itself has to have written out every line.
    MainApplication::FinishPostedWork();
    startup_.reset();

    const QString log = LogText();
    EXPECT_EQ(log.count(u"Application resumed, continue"_s), 1) << "A later activation only raises the window.";
    const auto closing = log.indexOf(u"Application Lifecycle closing"_s);
    EXPECT_GE(closing, 0);
    // A missing line gives -1, which is not greater than a found position, so this fails on
    // absence as well as on the wrong order.
    EXPECT_GT(log.indexOf(u"SynchronizationManager Disposed"_s), closing) << "The threads stop after the window.";
}

TEST_F(Startup, TheCloseHoldsUntilTheProcessEndsOrALaterRunBegins) {
    // The flag is shared by the whole process, so the guard clears it on every way out, including
    // a failed assertion, and later tests do not start in a closing state.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    // As an earlier run in this process left it.
    ApplicationClosing::Begin();
    {
        MainApplication client(*startup_);
        // Constructing the client is what clears the flag of the earlier run, before any launch.
        EXPECT_FALSE(ApplicationClosing::HasBegun());
        client.OnLaunched({});
        client.OnClosed();
        EXPECT_TRUE(ApplicationClosing::HasBegun());
    }
    // What still runs while the process lets its work end belongs to the close.
    MainApplication::FinishPostedWork();
    // Neither the client's destruction nor the finished work clears the flag; here it lasts until
    // the guard ends it.
    EXPECT_TRUE(ApplicationClosing::HasBegun());
}

} // namespace
} // namespace Korvid

#include "app/lifecycle/MainApplication.h"

#include "app/lifecycle/PlatformHost.h"
#include "app/lifecycle/QueuedWorkDrain.h"
#include "app/startup/IRepositoryResolver.h"
#include "app/startup/RendererChoice.h"
#include "auth/facades/IAuthenticationManager.h"
#include "auth/facades/ISyncAuthentication.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/lifecycle/ILoadOnStartUp.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/OwnerThread.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "platform/background/IBackgroundJobScheduler.h"
#include "platform/background/SessionLifecycle.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/desktop/IdleMemoryTrim.h"
#include "platform/desktop/MemoryMonitor.h"
#include "platform/desktop/MemoryWarnings.h"
#include "platform/notifications/INotificationProvider.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "sync/facades/ISyncInfo.h"
#include "ui/shell/containers/master/PageContainerMaster.h"
#include "ui/shell/links/IUriSchemeProtocol.h"
#include "ui/shell/menu/MainMenu.h"
#include "ui/shell/spine/IMainComponent.h"
#include "ui/theme/application/App.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/hosting/ViewFactory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScreen>

namespace Korvid {
namespace {

/// Once the event loop runs, which may not have begun.
void QuitSoon() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

/// A window that has drawn nothing for this long is taken to be still.
constexpr std::chrono::milliseconds StillWindow{1000};

/// What the client keeps only to be quicker: what the window's renderer built for pages that are gone, the pictures
/// that no page shows, and the scripts' garbage, whose native memory the script collector does not count. The window's
/// part waits for the renderer to end its frame, so a window that still draws, such as a progress's, keeps its part.
Task<> ReleaseWhatIdleKeepsAsync(QPointer<QQuickWindow> window, std::shared_ptr<const QElapsedTimer> sinceFrame,
                                 std::shared_ptr<ICustomizingEngine> engine) {
    if (window && sinceFrame->hasExpired(StillWindow.count()))
        window->releaseResources();
    co_await engine->CollectGarbageAsync();
}

/// Notes in the log that the window is closed. (The window's own signal carries a type that Qt does not publish.)
class CloseLog final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::Close)
            Log::LogInfo("Application Lifecycle OnWindowClosed");
        return false;
    }
};

} // namespace

MainApplication::MainApplication(IRepositoryResolver& resolver)
    : container_(std::make_unique<ComponentContainer>(resolver.GetRepository())),
      scheduler_(container_->ResolveInstance<IBackgroundJobScheduler>()),
      session_(std::make_unique<SessionLifecycle>()) {
    // The close of an earlier run in this process, whose late work has had its time.
    ApplicationClosing::End();
    subscriptions_ += scheduler_->Activated.Subscribe(
        [this](const std::shared_ptr<BackgroundActivation>& activation) { OnBackgroundActivated(activation); });
    subscriptions_ += session_->Suspending.Subscribe([this] { OnSuspending(); });
    subscriptions_ += session_->Resuming.Subscribe([this] { OnResuming(); });
    if (const auto notifications = container_->TryResolveInstance<INotificationActionHandler>())
        subscriptions_ += notifications->ActionInvoked.Subscribe([this] { Activate(u"ToastNotification"_s, {}); });
    FollowSignIn();
}

MainApplication::~MainApplication() {
    Log::LogInfo("Application Lifecycle closing");
    subscriptions_ = {};
    // The window goes first, so that no view outlives what it shows. What its pages queue as they go runs while the
    // components are still there; work that comes later finds the container disposed.
    application_.reset();
    mainComponent_.reset();
    QueuedWorkDrain::Run(DrainingPatience);
    FinishClosing();
    scheduler_.reset();
    // From here on a job that still runs and resolves a component fails instead of building it afresh.
    container_->Repository().Close();
    container_->Dispose();
}

void MainApplication::FinishClosing() {
    // Saves that the close itself started, such as the edit in focus committing what was typed, have had the drains;
    // a commit still under way, which a loaded device may take seconds for, ends before the database goes.
    std::vector<Task<>> finishing;
    for (const auto& receiver : Receivers()) {
        try {
            finishing.push_back(receiver->FinishClosingAsync());
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"A component failed to close."_s);
        }
    }
    const Task<> finished = WhenAll(std::move(finishing));
    if (QueuedWorkDrain::RunUntil(finished, ClosingWorkBound) && !finished.IsCompletedSuccessfully())
        Log::LogErrorException(finished.Error(), u"A component failed to close."_s);
}

void MainApplication::FinishPostedWork() {
    // The shell's transitions take a quarter of a second, and what waits for one ends with it.
    QElapsedTimer grace;
    grace.start();
    while (!grace.hasExpired(FinishingTime.count())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::vector<std::shared_ptr<IApplicationEventReceiver>> MainApplication::Receivers() {
    return container_->ResolveInstances<IApplicationEventReceiver>();
}

void MainApplication::OnLaunched(LaunchArguments arguments) {
    thread_.Check();
    // Every receiver exists before anything happens.
    Receivers();
    WatchMemory();
    Log::LogInfo("Application was NotRunning");
    Log::LogInfo("Application was activated by Launch");
    if (!arguments.Switches.isEmpty())
        Log::LogInfo("Command line arguments: {}", arguments.Switches.join(u' '));
    auto switches = CommandLineArguments::GetCommandLineArguments(arguments.Switches);
    InitializeUiIfNeeded(switches);
    Detach(scheduler_->RegisterAsync());
    if (arguments.Link)
        FollowLink(*arguments.Link);
}

void MainApplication::OnBackgroundLaunched(LaunchArguments arguments) {
    thread_.Check();
    isBackgroundRun_ = true;
    Receivers();
    Log::LogInfo("Application was launched for a background run");
    auto switches = CommandLineArguments::GetCommandLineArguments(arguments.Switches);
    InitializeUiIfNeeded(switches, false);
    // The run synchronizes and nothing more: the page that the user had last would run its scripts unseen. The package
    // is injected later, from the script engine.
    container_->ResolveInstance<MainMenu>()->OpenNoEntryByItself();
    // Nobody sees this start, whatever the window system says of its window.
    scheduler_->SetUserPresent(false);
    backgroundRun_ = scheduler_->Fire();
    if (!backgroundRun_) {
        QuitSoon();
        return;
    }
    subscriptions_ += backgroundRun_->Completed.Subscribe([] {
        Log::LogInfo("The background run has ended");
        QuitSoon();
    });
}

void MainApplication::OnBackgroundRunRequested() {
    thread_.Check();
    Log::LogInfo("Application Lifecycle Kind Background");
    scheduler_->Fire();
}

void MainApplication::EndBackgroundRun() {
    thread_.Check();
    Log::LogInfo("A later start waits for the background run to end");
    if (backgroundRun_)
        backgroundRun_->Cancel();
    QuitSoon();
}

void MainApplication::FollowSignIn() {
    const auto authentication = container_->TryResolveInstance<ISyncAuthentication>();
    if (!authentication)
        return;
    // Nothing is left to synchronize once the user has gone, until the next sign-in.
    subscriptions_ += authentication->Unauthenticated.Subscribe([this] {
        isUnregistered_ = true;
        Detach(scheduler_->UnregisterAsync());
    });
    subscriptions_ += authentication->LoggedIn.Subscribe([this] {
        if (std::exchange(isUnregistered_, false))
            Detach(scheduler_->RegisterAsync());
    });
}

void MainApplication::OnActivated(const QString& link) {
    Activate(link.isEmpty() ? u"Launch"_s : u"Protocol"_s, link);
}

void MainApplication::Activate(const QString& kind, const QString& link) {
    thread_.Check();
    Log::LogInfo("Application Lifecycle Kind {}", kind);
    // Only a running client hears of a later start.
    Log::LogInfo("### OnActivated:PreviousExecutionState Running");
    Log::LogInfo("### OnActivated:e {}", link.isEmpty() ? kind : ApplicationLink::ForLog(link));
    CommandLineArguments none;
    InitializeUiIfNeeded(none);
    if (!link.isEmpty())
        FollowLink(link);
}

void MainApplication::OnBackgroundActivated(std::shared_ptr<BackgroundActivation> activation) {
    thread_.Check();
    for (const auto& receiver : Receivers())
        receiver->NotifyActivatedBackground();
    scheduler_->RunAsync(std::move(activation));
}

void MainApplication::OnSuspending() {
    thread_.Check();
    for (const auto& receiver : Receivers())
        receiver->NotifyApplicationPaused();
}

void MainApplication::OnResuming() {
    thread_.Check();
    for (const auto& receiver : Receivers())
        receiver->NotifyApplicationResumed();
}

void MainApplication::OnClosed() {
    thread_.Check();
    Log::LogInfo("Application Lifecycle closed");
    ApplicationClosing::Begin();
    for (const auto& receiver : Receivers()) {
        // Each has its say, whatever becomes of the one before.
        try {
            receiver->NotifyApplicationClosed();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"A component failed to close."_s);
        }
    }
    // Work already queued, such as a page's query that a save has started, ends while what it uses is there.
    QueuedWorkDrain::Run(DrainingPatience);
}

void MainApplication::InitializeUiIfNeeded(CommandLineArguments& arguments, bool isShown) {
    if (application_) {
        // A later start hands over to this one, which may sit minimised: it comes back before it takes the focus.
        QQuickWindow& window = application_->Window();
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
        window.requestActivate();
        return;
    }
    const auto device = std::dynamic_pointer_cast<DeviceConfiguration>(Service::DeviceConfiguration.Get());
    application_ = std::make_unique<App>(device, Service::ApplicationStyleManager.Get());
    Service::ViewServices->SetUiInitialized(true);
    host_ = std::make_shared<PlatformHost>(container_->ResolveInstance<IAuthenticationManager>());
    Service::PlatformServices->SetHost(host_);
    ShowMainComponent();

    const auto receivers = Receivers();
    for (const auto& receiver : receivers)
        receiver->NotifyApplicationInitialized(arguments, QDir::current());
    container_->ResolveInstances<ILoadOnStartUp>();
    for (const auto& receiver : receivers)
        receiver->NotifyApplicationResumed();

    QQuickWindow& window = application_->Window();
    // A laptop at 200 % has fewer units than the minimum: a window that grew past its screen would hide its footer.
    if (device->IsDesktop()) {
        const QSize minimum(DesktopMinimumWidth, DesktopMinimumHeight);
        const QScreen* const screen = window.screen();
        window.setMinimumSize(screen && !screen->availableSize().isEmpty() ? minimum.boundedTo(screen->availableSize())
                                                                           : minimum);
    }
    WatchWindow();
    if (isShown) {
        window.show();
        window.requestActivate();
        // The first root view waits for the package, and the views that a root view is made of load on their thread
        // meanwhile.
        application_->Engine().Views().Preload(PageContainerMaster::RootViewParts());
    }
    TrimMemoryWhenIdle();
}

void MainApplication::ShowMainComponent() {
    mainComponent_ = container_->ResolveInstance<IMainComponent>();
    application_->SetMainComponent(App::ViewUrl("Tambrel.App", "ShellView"),
                                   {{"viewModel", QVariant::fromValue(mainComponent_->View().get())}});
}

void MainApplication::WatchWindow() {
    QQuickWindow& window = application_->Window();
    QObject::connect(&window, &QWindow::activeChanged, &window, [this, &window] {
        Log::LogInfo("Application Lifecycle OnWindowActivated {}", window.isActive());
        scheduler_->SetUserPresent(window.isActive());
    });
    // A minimised window is out of sight as a hidden one is, and the application is then in the background.
    QObject::connect(&window, &QWindow::visibilityChanged, &window,
                     [isShown = false](QWindow::Visibility visibility) mutable {
                         const bool shown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
                         if (std::exchange(isShown, shown) == shown)
                             return;
                         if (shown)
                             Log::LogInfo("Application Lifecycle leaving background");
                         Log::LogInfo("Application Lifecycle OnWindowVisibilityChanged {}", shown);
                         if (!shown)
                             Log::LogInfo("Application Lifecycle entered background");
                     });
    window.installEventFilter(new CloseLog(&window));
    // Which renderer draws depends on the machine and on what the environment names (see RendererChoice), so the log
    // says it. Emitted on the render thread where there is one.
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInitialized, &window,
        [&window] {
            Log::LogInfo("The window draws with {}.",
                         RendererChoice::NameOf(window.rendererInterface()->graphicsApi()));
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

void MainApplication::TrimMemoryWhenIdle() {
    QQuickWindow& window = application_->Window();
    const auto sinceFrame = std::make_shared<QElapsedTimer>();
    sinceFrame->start();
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [sinceFrame] { sinceFrame->restart(); });
    idleTrim_ = std::make_unique<IdleMemoryTrim>(
        ReturnFreeMemory, IdleMemoryTrim::Quiet,
        [window = QPointer(&window), sinceFrame, engine = container_->ResolveInstance<ICustomizingEngine>()] {
            return ReleaseWhatIdleKeepsAsync(window, sinceFrame, engine);
        });
    const OwnerThread owner(*idleTrim_);
    const auto notice = owner.Handler([trim = idleTrim_.get()] { trim->Notice(); });
    subscriptions_ += Service::Navigation->NavigationEntryChanged.Subscribe(notice);
    if (const auto synchronization = container_->TryResolveInstance<ISyncInfo>()) {
        subscriptions_ += synchronization->SynchronizationStarted.Subscribe(
            owner.Handler([trim = idleTrim_.get()] { trim->LastingWorkBegan(); }));
        subscriptions_ += synchronization->SynchronizationFinished.Subscribe(
            owner.Handler([trim = idleTrim_.get()] { trim->LastingWorkEnded(); }));
    }
    // The start is a burst of its own.
    idleTrim_->Notice();
}

void MainApplication::WatchMemory() {
    if (memoryMonitor_)
        return;
    memoryMonitor_ = std::make_unique<MemoryMonitor>();
    memoryWarnings_ = std::make_unique<MemoryWarnings>(memoryMonitor_->UsageIncreased, Service::PlatformServices.Get(),
                                                       Service::Telemetry.Get());
}

void MainApplication::FollowLink(const QString& link) {
    Log::LogInfo("Application link: {}", ApplicationLink::ForLog(link));
    if (!container_->ResolveInstance<IUriSchemeProvider>()->StartProtocol(link))
        Log::LogInfo("No protocol takes the link");
}

} // namespace Korvid

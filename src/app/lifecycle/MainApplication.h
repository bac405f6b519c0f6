#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/instance/ApplicationLink.h"

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

namespace Quillmark {
class ComponentContainer;
}

namespace Korvid {

class App;
class BackgroundActivation;
class CommandLineArguments;
class IApplicationEventReceiver;
class IBackgroundJobScheduler;
class IdleMemoryTrim;
class IMainComponent;
class IRepositoryResolver;
class MemoryWarnings;
class PlatformHost;
class MemoryMonitor;
class SessionLifecycle;

/// The running application: it owns the container of its lifecycle, creates the window once and tells the components
/// about launch, activation, suspension, resumption and background runs. UI thread.
///
/// The end comes in one order: closing the window or SIGTERM ends the event loop; `OnClosed` tells the components,
/// whose work in flight ends, and lets the work queued on every thread run to its end; destroying this object then
/// removes the window, lets the work that its pages queued run, waits for what the components must not cut short
/// (`FinishClosingAsync`, such as a commit under way), and only then lets go of the components, which stops their
/// threads. A job that still runs after that finds the container disposed (`ObjectDisposedException`).
class MainApplication {
public:
    static constexpr int DesktopMinimumWidth = 476;
    static constexpr int DesktopMinimumHeight = 500;

    explicit MainApplication(IRepositoryResolver& resolver);
    ~MainApplication();

    /// How long the end waits for work in flight.
    static constexpr std::chrono::milliseconds FinishingTime{400};
    /// How long each step of the end waits for the threads' queued work: long enough for a page's query over a day's
    /// records, short enough that a close never seems to hang.
    static constexpr std::chrono::milliseconds DrainingPatience{3000};
    /// How long the close waits at most for the work that it must not cut short, such as a save's commit, which is
    /// ordered by its end and not by this: only against a hang, well within what a session's end gives a process.
    static constexpr std::chrono::milliseconds ClosingWorkBound{30000};

    /// Lets the work in flight end after the event loop has stopped, such as a transition or a cancelled wait on the
    /// UI thread, which would otherwise wait for good and keep what it holds. The window is gone by then.
    static void FinishPostedWork();

    /// The first start. A link given with it is followed once the window is up.
    void OnLaunched(LaunchArguments arguments);
    /// A later start has handed over its link, which is empty when it had none.
    void OnActivated(const QString& link);
    /// The start for one background run, which the system makes: the client starts without showing its window, runs
    /// the background task once, also when it has no user, and then ends.
    void OnBackgroundLaunched(LaunchArguments arguments);
    /// The system has started the application for a background run, and that start has handed the run to this one.
    void OnBackgroundRunRequested();
    /// Cancels the background run of a start without a window, which then ends, so that a later start can serve the
    /// data folder.
    void EndBackgroundRun();
    void OnBackgroundActivated(std::shared_ptr<BackgroundActivation> activation);
    void OnSuspending();
    void OnResuming();
    /// The event loop has ended. What the components still run ends now, while the threads that it needs are there;
    /// work on the pool that waits for the network would otherwise keep the process from ending. Then the work queued
    /// on every thread runs to its end.
    void OnClosed();

    /// Null until the window has been created.
    App* Application() const { return application_.get(); }

private:
    /// `kind` names the activation in the log: "Launch", "Protocol" or "ToastNotification".
    void Activate(const QString& kind, const QString& link);
    void InitializeUiIfNeeded(CommandLineArguments& arguments, bool isShown = true);
    /// Withdraws the background task at a logout and registers it again at the next sign-in.
    void FollowSignIn();
    /// The shell's root frame.
    void ShowMainComponent();
    void FollowLink(const QString& link);
    void WatchWindow();
    /// Waits for what the components must not have cut short by their end (`FinishClosingAsync`), such as a commit
    /// under way, and has them refuse such work from now on.
    void FinishClosing();
    /// After the start, each page and each synchronization.
    void TrimMemoryWhenIdle();
    /// Reports the desktop's warnings that the application is over its memory limit.
    void WatchMemory();
    std::vector<std::shared_ptr<IApplicationEventReceiver>> Receivers();

    ThreadAffinity thread_;
    std::unique_ptr<Quillmark::ComponentContainer> container_;
    std::shared_ptr<IBackgroundJobScheduler> scheduler_;
    std::unique_ptr<SessionLifecycle> session_;
    std::shared_ptr<PlatformHost> host_;
    std::unique_ptr<App> application_;
    std::shared_ptr<IMainComponent> mainComponent_;
    std::unique_ptr<IdleMemoryTrim> idleTrim_;
    std::unique_ptr<MemoryMonitor> memoryMonitor_;
    std::unique_ptr<MemoryWarnings> memoryWarnings_;
    /// The run of a start without a window.
    std::shared_ptr<BackgroundActivation> backgroundRun_;
    bool isBackgroundRun_ = false;
    /// Since a logout.
    bool isUnregistered_ = false;
    Subscriptions subscriptions_;
};

} // namespace Korvid

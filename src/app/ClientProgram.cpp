#include "app/ClientProgram.h"

#include "app/StartFailureBox.h"
#include "app/lifecycle/MainApplication.h"
#include "app/startup/QuickAccessibility.h"
#include "app/startup/RendererChoice.h"
#include "app/startup/WebFocusEvents.h"
#include "foundation/build_info/BuildInfo.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/DataFolder.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "platform/crashes/CrashCapture.h"
#include "platform/crashes/CrashReportFiles.h"
#include "platform/instance/SingleInstance.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

/// The switch of a start for one background run, which the system makes. It is the first argument.
constexpr auto BackgroundSwitch = "-background";
/// How long a later start waits for a background run to end, which it has asked to.
constexpr std::chrono::seconds LaterStartPatience{30};

bool IsBackgroundRun(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == BackgroundSwitch;
}

/// What must be set before the application object exists.
int& BeforeTheApplication(int& argc, char** argv) {
    // Nobody sees a background run, and the system may start it where no display can be reached.
    if (IsBackgroundRun(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setApplicationDisplayName("Tambrel");
    QGuiApplication::setDesktopFileName("tambrel");
    // The default media backend crashes here without plugins that a desktop may lack; FFmpeg needs none.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    RendererChoice(QProcessEnvironment::systemEnvironment()).Apply();
    return argc;
}

} // namespace

bool ClientProgram::HandOver(SingleInstance& instance, const LaunchArguments& arguments) const {
    if (isBackgroundRun_) {
        // The one that runs takes the run, or is about to end and leaves it to the next.
        if (instance.HandOverBackgroundRun() == SingleInstance::Answer::NoAnswer)
            throw IOException(u"Tambrel is already running for this data folder, and does not answer."_s);
        return false;
    }
    switch (instance.HandOver(arguments.Link.value_or(QString()))) {
    case SingleInstance::Answer::Taken:
        return false;
    case SingleInstance::Answer::Wait:
        if (instance.WaitToBePrimary(LaterStartPatience))
            return true;
        throw IOException(u"Tambrel is still running a background synchronization for this data folder."_s);
    case SingleInstance::Answer::NoAnswer:
        break;
    }
    throw IOException(u"Tambrel is already running for this data folder, and does not answer."_s);
}

ClientProgram::ClientProgram(int& argc, char** argv, StartupOptions startup)
    : startup_(startup),
      isBackgroundRun_(IsBackgroundRun(argc, argv)),
      application_(BeforeTheApplication(argc, argv), argv) {
    QuickAccessibility::Install();
    WebFocusEvents::Install();
}

int ClientProgram::Run() {
    // Runs last, whichever way the run ends.
    const auto endPool = qScopeGuard([] { Executor::EndPool(); });
    const LaunchArguments arguments =
        ApplicationLink::Split(QCoreApplication::arguments().mid(isBackgroundRun_ ? 2 : 1));
    // The folder is held until what uses it has closed, whichever way the run ends: the client goes first, then the
    // log and the database with the start-up, and only then the folder's lock.
    std::optional<SingleInstance> instance;
    std::optional<StartupRegistration> startup;
    std::optional<MainApplication> client;
    Subscriptions activation;
    try {
        const QString dataFolder = EnsureDataFolder();
        instance.emplace(dataFolder);
        if (!instance->IsPrimary() && !HandOver(*instance, arguments))
            return EXIT_SUCCESS;
        const bool caught = CrashCapture::Install(
            {.Folder = CrashReportFiles::FolderIn(dataFolder), .Version = BuildInfo::Version().VersionString});
        startup.emplace(dataFolder, startup_);
        client.emplace(*startup);
        Log::LogInfo(caught ? "A crash is reported at the next start" : "A crash is not caught for a report");
        if (isBackgroundRun_) {
            instance->SendLaterStartsAway();
            activation += instance->LaterStartWaiting.Subscribe([&client] { client->EndBackgroundRun(); });
            client->OnBackgroundLaunched(arguments);
        } else {
            activation += instance->Activated.Subscribe([&client](const QString& link) { client->OnActivated(link); });
            activation += instance->BackgroundRunRequested.Subscribe([&client] { client->OnBackgroundRunRequested(); });
            client->OnLaunched(arguments);
        }
    } catch (...) {
        if (startup)
            Log::LogFatalException(std::current_exception(), u"Start-up failed"_s);
        const QString message = MessageOf(std::current_exception());
        fmt::print(stderr, "tambrel: {}\n", message);
        if (!isBackgroundRun_) {
            // Nothing of this start goes on while the user reads why, and the folder is free for the next one.
            activation.Clear();
            client.reset();
            startup.reset();
            instance.reset();
            ShowStartFailure(message);
        }
        return EXIT_FAILURE;
    }
    const int exitCode = QGuiApplication::exec();
    activation.Clear();
    client->OnClosed();
    client.reset();
    MainApplication::FinishPostedWork();
    startup.reset();
    MainApplication::FinishPostedWork();
    return exitCode;
}

} // namespace Korvid

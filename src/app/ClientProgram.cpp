#include "app/ClientProgram.h"

#include "app/lifecycle/MainApplication.h"
#include "foundation/build_info/BuildInfo.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/DataFolder.h"
#include "framework/errors/Exception.h"
#include "platform/crashes/CrashCapture.h"
#include "platform/crashes/CrashReportFiles.h"
#include "platform/instance/SingleInstance.h"

namespace Korvid {
namespace {

/// What must be set before the application object exists.
int& BeforeTheApplication(int& argc) {
    QGuiApplication::setApplicationDisplayName("Tambrel");
    QGuiApplication::setDesktopFileName("tambrel");
    // The default media backend crashes here without plugins that a desktop may lack; FFmpeg needs none.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return argc;
}

} // namespace

ClientProgram::ClientProgram(int& argc, char** argv, StartupOptions startup)
    : startup_(startup), application_(BeforeTheApplication(argc), argv) {}

int ClientProgram::Run() {
    const LaunchArguments arguments = ApplicationLink::Split(QCoreApplication::arguments().mid(1));
    std::optional<StartupRegistration> startup;
    std::optional<MainApplication> client;
    std::optional<SingleInstance> instance;
    Subscription activation;
    try {
        const QString dataFolder = EnsureDataFolder();
        instance.emplace(dataFolder);
        if (!instance->IsPrimary()) {
            if (instance->HandOver(arguments.Link.value_or(QString())))
                return EXIT_SUCCESS;
            throw IOException(u"Tambrel is already running for this data folder, and does not answer."_s);
        }
        const bool caught =
            CrashCapture::Install({.Folder = CrashReportFiles::FolderIn(dataFolder), .Version = BuildInfo::Version()});
        startup.emplace(dataFolder, startup_);
        client.emplace(*startup);
        Log::LogInfo(caught ? "A crash is reported at the next start" : "A crash is not caught for a report");
        activation = instance->Activated.Subscribe([&client](const QString& link) { client->OnActivated(link); });
        client->OnLaunched(arguments);
    } catch (...) {
        if (startup)
            Log::LogFatalException(std::current_exception(), u"Start-up failed"_s);
        fmt::print(stderr, "tambrel: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
    const int exitCode = QGuiApplication::exec();
    activation = {};
    client->OnClosed();
    client.reset();
    MainApplication::FinishPostedWork();
    startup.reset();
    MainApplication::FinishPostedWork();
    return exitCode;
}

} // namespace Korvid

#include "app/GuardedApplication.h"
#include "app/lifecycle/MainApplication.h"
#include "app/startup/StartupRegistration.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/DataFolder.h"
#include "framework/errors/Exception.h"
#include "platform/instance/QuitOnTermination.h"
#include "platform/instance/SingleInstance.h"

using namespace Korvid;

int main(int argc, char** argv) {
    // Web views need this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication::setApplicationDisplayName("Tambrel");
    QGuiApplication::setDesktopFileName("tambrel");
    const GuardedApplication qt(argc, argv);
    const QuitOnTermination termination;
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
        startup.emplace(dataFolder);
        client.emplace(*startup);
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
    client.reset();
    MainApplication::FinishPostedWork();
    startup.reset();
    MainApplication::FinishPostedWork();
    return exitCode;
}

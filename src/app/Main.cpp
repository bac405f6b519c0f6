#include "app/GuardedApplication.h"
#include "app/MainApplication.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"

using namespace Korvid;

int main(int argc, char** argv) {
    // Web views need this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication::setApplicationDisplayName("Tambrel");
    const GuardedApplication qt(argc, argv);

    std::optional<MainApplication> client;
    try {
        client.emplace().Launch(CommandLineArguments::GetCommandLineArguments(QCoreApplication::arguments().mid(1)));
    } catch (...) {
        if (client)
            Log::LogFatalException(std::current_exception(), "Start-up failed");
        fmt::print(stderr, "tambrel: {}\n", MessageOf(std::current_exception()));
        return EXIT_FAILURE;
    }
    return QGuiApplication::exec();
}

#include "devhub/Backend.h"

#include <QCommandLineParser>

#include <csignal>

using namespace DevHub;

namespace {

int NumberOf(const QCommandLineParser& parser, const QString& option, int maximum) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < 0 || number > maximum)
        throw std::invalid_argument(fmt::format("--{} takes a number from 0 to {}.", option.toStdString(), maximum));
    return number;
}

void Print(const QString& line) {
    fmt::print("{}\n", line.toStdString());
    std::fflush(stdout);
}

BackendOptions ReadOptions(const QCoreApplication& application) {
    BackendOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription("A local authentication service and hub server for developing Tambrel.");
    parser.addHelpOption();
    parser.addOptions({
        {"package", "The folder of the customization package.", "folder", "examples/field-service"},
        {"port", "The port on 127.0.0.1; 0 takes a free one. The default is 8471.", "port", "8471"},
        {"records", "How many records a full download has. The default is a few weeks of work.", "count"},
        {"state", "Keeps sign-ins and uploaded changes in this file.", "file"},
        {"client-id", "The client's identifier.", "id", options.Auth.ClientId},
        {"client-secret", "The client's secret.", "secret", options.Auth.ClientSecret},
        {"quiet", "Prints no line for a request."},
    });
    parser.process(application);

    options.Port = NumberOf(parser, "port", 65535);
    options.Package = ReadPackageFolder(parser.value("package"));
    if (parser.isSet("records"))
        options.Size = SeedSize::ForRecords(NumberOf(parser, "records", 100'000'000));
    options.StatePath = parser.value("state");
    options.Auth.ClientId = parser.value("client-id");
    options.Auth.ClientSecret = parser.value("client-secret");
    options.Log = [isQuiet = parser.isSet("quiet")](const Request& request, int status) {
        // Without the query, which can hold a code.
        if (!isQuiet)
            Print(u"%1 %2 %3 %4"_s.arg(QString::number(status), request.Method, request.Path, request.QueriedType()));
    };
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        const Backend backend(ReadOptions(application));
        Print("Listening on " + backend.Url());
        int received = 0;
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tambrel-devhub: {}\n", error.what());
        return 1;
    }
}

/*
 * Starts the development server from the command line and runs it until a stop signal.
 * ReadSwitches turns the arguments into BackendOptions, main builds the Backend from them and,
 * with --control, a Control on top, and then waits in sigwait while other threads answer requests.
 * Errors in the switches or at startup are thrown and end in one place, as a message on stderr and
 * exit code 1.
 */
#include "devhub/Backend.h"
#include "devhub/Control.h"

#include <QCommandLineParser>

#include <csignal>

using namespace DevHub;

namespace {

// Refuses text, an empty value, negative numbers and anything above the maximum: for the port,
// 65535 passes and 65536 throws.
int NumberOf(const QCommandLineParser& parser, const QString& option, int maximum) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < 0 || number > maximum)
        throw std::invalid_argument(fmt::format("--{} takes a number from 0 to {}.", option.toStdString(), maximum));
    return number;
}

void Print(const QString& line) {
    fmt::print("{}\n", line.toStdString());
    // Output to a pipe or file is buffered in blocks, so without the flush a script waiting for a
    // line could not see it in time.
    std::fflush(stdout);
}

// The folder is kept beside the options because those hold only the files already read, while
// Control reads the folder again at each publication.
struct Switches {
    BackendOptions Options;
    QString PackageFolder;
    bool HasControl = false;
};

Switches ReadSwitches(const QCoreApplication& application) {
    BackendOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription("A local authentication service and hub server for developing Tambrel.");
    parser.addHelpOption();
    parser.addOptions({
        {"package", "The folder of the customization package. The default is the sample package of the build.",
         "folder", TAMBREL_SAMPLE_PACKAGE},
        {"port", "The port on 127.0.0.1; 0 takes a free one. The default is 8471.", "port", "8471"},
        {"records", "How many records a full download has. The default is a few weeks of work.", "count"},
        {"state", "Keeps sign-ins and uploaded changes in this file.", "file"},
        {"client-id", "The client's identifier.", "id", options.Auth.ClientId},
        {"client-secret", "The client's secret.", "secret", options.Auth.ClientSecret},
        {"scopes", "Gives the first user's first environment these scopes in place of the one default scope.",
         "scope,..."},
        {"control",
         "Stages updates, failures and token expiry through POST requests: /devhub/publish "
         "[?version=&minimumClientVersion=&modelVersion=] serves the package folder again as a new version, with a "
         "business model of that version (one that needs a migration) if given; /devhub/fail"
         "?path=[&kind=status|hub|garbled|truncated|cutoff|disconnect|slow|held|errorpage&status=&code=&offset=&bytes=&"
         "body="
         "&contentType=&type=&times=] lets the next requests to that path (or below it, for a path ending in *) fail "
         "(times=0: all of them; cutoff: the connection breaks after so many bytes of the body; errorpage: the CRM's "
         "error page in place of a file; held: no answer until the next heal, or with bytes= only so many "
         "bytes of the body until then); /devhub/heal ends the failures; "
         "/devhub/blocks"
         "?what=hold|release takes uploads without applying them, or applies them; /devhub/forge"
         "?what=signature|audience|state|nothing spoils the next sign-ins; /devhub/change?type=&uid= with a JSON "
         "object of fields changes a record as the office would; /devhub/add with a JSON object of \"type\", \"uid\", "
         "\"fields\" and \"lookups\" creates one; /devhub/tokens"
         "?what=expire|refuse-refresh|revoke|revoke-backend|end-portal-sessions expires the access tokens, refuses "
         "the refresh tokens too, revokes every token and session, ends the CRM's sessions for its files, or ends the "
         "sessions of the web portal, whose front door gives new ones."},
        {"quiet", "Prints no line for a request."},
    });
    // Handles --help and unknown options by printing a message and ending the process, so the code
    // below sees only switches that were declared.
    parser.process(application);

    options.Port = NumberOf(parser, "port", 65535);
    options.Package = ReadPackageFolder(parser.value("package"));
    if (parser.isSet("records"))
        options.Size = SeedSize::ForRecords(NumberOf(parser, "records", 100'000'000));
    // Empty without the switch, which the backend takes as having no state file.
    options.StatePath = parser.value("state");
    options.Auth.ClientId = parser.value("client-id");
    options.Auth.ClientSecret = parser.value("client-secret");
    // The checks protect the indexing, as [0] on an empty list is out of range. Empty parts are
    // dropped, so "a,,b" gives the two scopes a and b.
    if (parser.isSet("scopes") && !options.Auth.Users.isEmpty() && !options.Auth.Users[0].Environments.isEmpty())
        options.Auth.Users[0].Environments[0].Scopes = parser.value("scopes").split(u',', Qt::SkipEmptyParts);
    // Set even with --quiet, because a backend without a Log keeps each request in its list, which
    // would grow for as long as the server runs.
    options.Log = [isQuiet = parser.isSet("quiet")](const Request& request, int status) {
        // Without the query, which can hold a code.
        if (!isQuiet)
            Print(u"%1 %2 %3 %4"_s.arg(QString::number(status), request.Method, request.Path, request.QueriedType()));
    };
    return {std::move(options), parser.value("package"), parser.isSet("control")};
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
        Switches switches = ReadSwitches(application);
        Backend backend(std::move(switches.Options));
        // Built in place by emplace: it holds a mutex, so it cannot be moved, and its routes
        // capture its address.
        std::optional<Control> control;
        if (switches.HasControl)
            control.emplace(backend, switches.PackageFolder);
        // Printed after the control routes are registered, so a script can take this line as the
        // sign to begin. With "--port 0" it also tells which port was taken.
        Print("Listening on " + backend.Url());
        int received = 0;
        // Blocks until one of the three signals arrives. sigwait returns 0 on success and puts the
        // signal's number in received, so an ordinary stop exits with 0. Returning from here also
        // runs the backend's destructor, which the default action of these signals would skip.
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tambrel-devhub: {}\n", error.what());
        return 1;
    }
}

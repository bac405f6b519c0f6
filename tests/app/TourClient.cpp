// The client as the tour walks it: the product's own start-up, except that a desktop in dark mode gets the dark
// theme, with an audit of its controls at the local socket that TOUR_AUDIT names, a camera that hands over a copy of
// the JPEG that E2E_PHOTO names, where it names one, and a scanner that is shown the codes that E2E_SCAN lists.
#include "accessibility/AuditServer.h"
#include "app/ClientProgram.h"
#include "framework/errors/Exception.h"

#include <cstdio>

int main(int argc, char** argv) {
    Korvid::ClientProgram program(
        argc, argv,
        {.SupportDarkTheme = true,
         .StandInPhoto = qEnvironmentVariable("E2E_PHOTO"),
         .StandInScannerCodes = qEnvironmentVariable("E2E_SCAN").split(u',', Qt::SkipEmptyParts)});
    std::optional<Korvid::AuditServer> audit;
    try {
        if (const QString path = qEnvironmentVariable("TOUR_AUDIT"); !path.isEmpty())
            audit.emplace(path);
    } catch (...) {
        std::fprintf(stderr, "tour_client: %s\n", qPrintable(Korvid::MessageOf(std::current_exception())));
        return EXIT_FAILURE;
    }
    return program.Run();
}

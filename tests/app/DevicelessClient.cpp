// The product's client for machines without the devices that a scenario needs: its camera hands over a copy of the
// JPEG that E2E_PHOTO names as each photo, and its scanner is shown the codes that E2E_SCAN lists, separated by commas,
// one for each time it opens. A device that its variable leaves out is the machine's own. Everything else is the
// product's own start-up.
#include "app/ClientProgram.h"

#include <cstdio>

int main(int argc, char** argv) {
    const QString photo = qEnvironmentVariable("E2E_PHOTO");
    const QStringList codes = qEnvironmentVariable("E2E_SCAN").split(u',', Qt::SkipEmptyParts);
    if (photo.isEmpty() && codes.isEmpty()) {
        std::fputs("deviceless_client: E2E_PHOTO must name the JPEG that the camera hands over, or E2E_SCAN the codes "
                   "that the scanner is shown.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    Korvid::ClientProgram program(argc, argv, {.StandInPhoto = photo, .StandInScannerCodes = codes});
    return program.Run();
}

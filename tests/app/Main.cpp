#include "app/GuardedApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A run on the accessibility bus keeps the X server that it was given.
    if (!qEnvironmentVariableIsSet("ON_ACCESSIBILITY_BUS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Korvid::GuardedApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

#include "app/GuardedApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const Korvid::GuardedApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

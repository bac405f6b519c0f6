#include <QGuiApplication>

#include <gmock/gmock.h>

// The bindings are tested against real Qt Quick items, which need more than a QCoreApplication.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

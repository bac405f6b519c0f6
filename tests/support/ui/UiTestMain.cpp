#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

void SetUnlessGiven(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, value);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // QT_QPA_PLATFORM=xcb lets you watch a test.
    SetUnlessGiven("QT_QPA_PLATFORM", "offscreen");
    SetUnlessGiven("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

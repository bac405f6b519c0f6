// Answers for the user's service manager on the session bus, so that the real program can register its background
// timer: service_manager UNIT_FOLDER. It prints each call, and whether a reload found the timer's unit in the folder.
#include "platform/FakeServiceManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("usage: service_manager UNIT_FOLDER\n", stderr);
        return 2;
    }
    Korvid::FakeServiceManager manager(QDir(arguments[0]).filePath(u"tambrel-background.timer"_s));
    manager.Called = [](const QString& call) {
        std::printf("%s\n", qPrintable(call));
        std::fflush(stdout);
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(u"/org/freedesktop/systemd1"_s, &manager, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(u"org.freedesktop.systemd1"_s)) {
        std::fputs("The session bus refused the service manager.\n", stderr);
        return 1;
    }
    std::puts("Serving");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

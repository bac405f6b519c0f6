#include "app/startup/QuickAccessibility.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

/// Shows a QML form in a window with the client's accessible interfaces, for a test that reads it from the desktop's
/// accessibility bus as a screen reader does. Once Qt's bridge is on the bus it prints "bus NAME", a line
/// "item OBJECTNAME ID" for each named item, whose path on the bus ends in that id, and "ready".
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: accessible_form FORM.qml\n");
        return 2;
    }
    Korvid::QuickAccessibility::Install();
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();

    // The bridge comes with the first question about accessibility, and joins its bus on its own.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QDBusConnection bus(u"a11y"_s);
        if (!QAccessible::isActive() || !bus.isConnected() || !view.isExposed())
            return;
        poll.stop();
        std::printf("bus %s\n", qPrintable(bus.baseService()));
        for (QQuickItem* item : view.rootObject()->findChildren<QQuickItem*>()) {
            QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(item);
            if (!item->objectName().isEmpty() && accessible)
                std::printf("item %s %u\n", qPrintable(item->objectName()), QAccessible::uniqueId(accessible));
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
    poll.start(10);
    return application.exec();
}

// Answers the desktop portal's appearance settings on the session bus as a desktop in the given colour scheme
// would, so that the real program can be seen in its dark theme too: appearance_portal light|dark
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>

#include <cstdio>

using namespace Qt::StringLiterals;

class AppearanceSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit AppearanceSettings(uint colorScheme) : colorScheme_(colorScheme) {}

public Q_SLOTS:
    // The portal wraps the value twice.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme_)));
        sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"This portal knows only the colour scheme."_s);
        return {};
    }

private:
    const uint colorScheme_;
};

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString scheme = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (scheme != u"light" && scheme != u"dark") {
        std::fputs("usage: appearance_portal light|dark\n", stderr);
        return 2;
    }
    // 1 prefers dark, 2 prefers light.
    AppearanceSettings settings(scheme == u"dark" ? 1 : 2);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &settings, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(u"org.freedesktop.portal.Desktop"_s)) {
        std::fputs("The session bus refused the portal.\n", stderr);
        return 1;
    }
    std::puts("Serving");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "AppearancePortal.moc"

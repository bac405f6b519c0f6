// Answers the desktop portal on the session bus as a desktop would, so that the real program can be seen in its dark
// theme and can be handed a file by its dialogs: desktop_portal [light|dark] [--pick FILE] [--save FILE]
// The settings answer the colour scheme, when one is given; the file chooser answers every request to open a file with
// the picked FILE and every request to save one with the saved FILE, as if the user had chosen it, or, without one, as
// if the dialog had been cancelled.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

class AppearanceSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit AppearanceSettings(std::optional<uint> colorScheme) : colorScheme_(colorScheme) {}

public Q_SLOTS:
    // The portal wraps the value twice.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (colorScheme_ && group == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(*colorScheme_)));
        sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"This portal knows only the colour scheme."_s);
        return {};
    }

private:
    const std::optional<uint> colorScheme_;
};

// A second interface of the same object, which D-Bus takes only as an adaptor.
class FileChooser : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    FileChooser(QObject* portal, QString picked, QString saved)
        : QDBusAbstractAdaptor(portal), picked_(std::move(picked)), saved_(std::move(saved)) {}

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString& /*parentWindow*/, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message) {
        return Answer(u"OpenFile"_s, title, picked_, options, message);
    }

    QDBusObjectPath SaveFile(const QString& /*parentWindow*/, const QString& title, const QVariantMap& options,
                             const QDBusMessage& message) {
        return Answer(u"SaveFile '%1'"_s.arg(options.value(u"current_name"_s).toString()), title, saved_, options,
                      message);
    }

private:
    // The answer comes as a signal of the request's object, which the caller watches once it has the path.
    QDBusObjectPath Answer(const QString& call, const QString& title, const QString& file, const QVariantMap& options,
                           const QDBusMessage& message) {
        const QString sender = message.service().mid(1).replace(u'.', u'_');
        const QString path =
            u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, options.value(u"handle_token"_s).toString());
        std::printf("%s '%s': %s\n", qPrintable(call), qPrintable(title),
                    file.isEmpty() ? "cancelled" : qPrintable(file));
        std::fflush(stdout);
        QTimer::singleShot(0, this, [path, file] {
            auto response = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
            const QStringList uris{QUrl::fromLocalFile(file).toString()};
            // 0 is the user's choice, 1 a cancelled dialog.
            response << uint(file.isEmpty() ? 1 : 0) << QVariantMap{{u"uris"_s, file.isEmpty() ? QStringList() : uris}};
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

    const QString picked_;
    const QString saved_;
};

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    std::optional<uint> scheme;
    QString picked;
    QString saved;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // 1 prefers dark, 2 prefers light.
        if (argument == u"light" || argument == u"dark") {
            scheme = argument == u"dark" ? 1 : 2;
        } else if (argument == u"--pick" && !arguments.isEmpty()) {
            picked = QFileInfo(arguments.takeFirst()).absoluteFilePath();
        } else if (argument == u"--save" && !arguments.isEmpty()) {
            saved = QFileInfo(arguments.takeFirst()).absoluteFilePath();
        } else {
            std::fputs("usage: desktop_portal [light|dark] [--pick FILE] [--save FILE]\n", stderr);
            return 2;
        }
    }
    AppearanceSettings settings(scheme);
    new FileChooser(&settings, picked, saved);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors) ||
        !bus.registerService(u"org.freedesktop.portal.Desktop"_s)) {
        std::fputs("The session bus refused the portal.\n", stderr);
        return 1;
    }
    std::puts("Serving");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "DesktopPortal.moc"

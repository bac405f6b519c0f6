#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <vector>

namespace Korvid {

/// The desktop's notification service, as far as the client uses it: it keeps what it was asked to show and to close,
/// and presses a button as the desktop does.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString Summary;
        QString Body;
        /// Pairs of action key and label.
        QStringList Actions;
    };

    /// Emits ActionInvoked for the server's `id` on `bus`, where this service is offered.
    static void Invoke(const QDBusConnection& bus, uint id, const QString& action) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                 QStringLiteral("org.freedesktop.Notifications"),
                                                 QStringLiteral("ActionInvoked"));
        signal << id << action;
        bus.send(signal);
    }

    std::map<uint, Shown> Notifications;
    std::vector<uint> Closed;
    QStringList Capabilities{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

public Q_SLOTS:
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        const uint id = replacesId != 0 ? replacesId : ++lastId_;
        Notifications[id] = {summary, body, actions};
        return id;
    }
    void CloseNotification(uint id) { Closed.push_back(id); }

private:
    uint lastId_ = 0;
};

} // namespace Korvid

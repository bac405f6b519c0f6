#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>

#include <gmock/gmock.h>

namespace Korvid {

/// A session bus of its own, with a connection for the service that a test plays and one for the code under test.
/// Several can run at once.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        EXPECT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
        Address = QString::fromUtf8(daemon_.readLine()).trimmed();
        Server = Connect();
        Client = Connect();
    }

    ~PrivateBus() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    /// A further connection, which ends with the bus.
    QDBusConnection Connect() {
        // Qt hands out the connection of a name that is already open, whatever its address.
        static int opened = 0;
        names_.append(QStringLiteral("private-bus-%1").arg(++opened));
        return QDBusConnection::connectToBus(Address, names_.last());
    }

    /// Offers `object` under `service` at `path`, with all its public slots.
    void Offer(const QString& service, const QString& path, QObject& object) { Offer(Server, service, path, object); }
    static void Offer(QDBusConnection& connection, const QString& service, const QString& path, QObject& object) {
        EXPECT_TRUE(connection.registerObject(path, &object, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(connection.registerService(service));
    }

    QString Address;
    QDBusConnection Server{"none"};
    QDBusConnection Client{"none"};

private:
    QProcess daemon_;
    QStringList names_;
};

} // namespace Korvid

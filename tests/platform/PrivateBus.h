#pragma once

#include <QDBusConnection>
#include <QProcess>

#include <gmock/gmock.h>

namespace Korvid {

/// A session bus of its own, with a connection for the service that a test plays and one for the code under test.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        EXPECT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
        Address = QString::fromUtf8(daemon_.readLine()).trimmed();
        Server = QDBusConnection::connectToBus(Address, "server");
        Client = QDBusConnection::connectToBus(Address, "client");
    }

    ~PrivateBus() {
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("server");
        daemon_.kill();
        daemon_.waitForFinished();
    }

    /// Offers `object` under `service` at `path`, with all its public slots.
    void Offer(const QString& service, const QString& path, QObject& object) {
        EXPECT_TRUE(Server.registerObject(path, &object, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(Server.registerService(service));
    }

    QString Address;
    QDBusConnection Server{"none"};
    QDBusConnection Client{"none"};

private:
    QProcess daemon_;
};

} // namespace Korvid

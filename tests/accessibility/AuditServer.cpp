/*
 * Answers audit requests on a local socket: each connection is wired to Answer, which waits for a
 * whole line, audits the visible Qt Quick windows within that call and hangs up.
 */
#include "accessibility/AuditServer.h"

#include "accessibility/ControlAudit.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QQuickWindow>

namespace Korvid {

AuditServer::AuditServer(const QString& path) {
    QAccessible::setActive(true);
    QLocalServer::removeServer(path);
    if (!server_.listen(path))
        throw IOException(Format("Cannot audit at {}: {}", path, server_.errorString()));
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = server_.nextPendingConnection()) {
            connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            connect(connection, &QLocalSocket::readyRead, this, [this, connection] { Answer(connection); });
        }
    });
}

void AuditServer::Answer(QLocalSocket* connection) {
    // A line may arrive in pieces: the part so far stays buffered until a later readyRead
    // completes it.
    if (!connection->canReadLine())
        return;
    // The name only heads the report and selects no window: "home\n" gives "screen home".
    const QString screen = QString::fromUtf8(connection->readLine()).trimmed();
    QString report = Format("screen {}\n", screen);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            report += ControlAudit::Of(*quick).ToText();
    }
    connection->write(report.toUtf8());
    // Qt closes the socket only after the pending report is written; its disconnected signal then
    // deletes it.
    connection->disconnectFromServer();
}

} // namespace Korvid

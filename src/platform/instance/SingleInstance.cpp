#include "platform/instance/SingleInstance.h"

#include "foundation/logging/Log.h"
#include "platform/files/FileInfo.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace Korvid {
namespace {

constexpr QByteArrayView Acknowledgement = "ok\n";

/// In the user's runtime folder, where a socket's path stays short, and named for the data folder.
QString SocketPathFor(const QString& dataFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const auto hash = QCryptographicHash::hash(QDir(dataFolder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return JoinPath(folder, u"tambrel-"_s + QString::fromLatin1(hash.toHex().left(24)));
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : socketPath_(SocketPathFor(dataFolder)), lock_(JoinPath(dataFolder, u"instance.lock"_s)) {
    // A lock whose process has died is taken over at once.
    lock_.setStaleLockTime(0);
    isPrimary_ = lock_.tryLock();
    if (!isPrimary_)
        return;
    // Holding the lock, any socket that is still there was left by a process that died.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_)) {
        Log::LogWarn("A later start cannot reach this one: {}", server_.errorString());
        return;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            Receive(socket);
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
}

void SingleInstance::Receive(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QString link = QString::fromUtf8(socket->readLine()).trimmed();
        socket->write(Acknowledgement.data(), Acknowledgement.size());
        socket->disconnectFromServer();
        Activated.Raise(link);
    });
}

bool SingleInstance::HandOver(const QString& link, std::chrono::milliseconds timeout) const {
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The first process may still be starting up.
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    socket.write(QString(link).remove(u'\n').toUtf8() + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        const bool more = socket.bytesAvailable() > 0 ||
                          socket.waitForReadyRead(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1)));
        answer += socket.readAll();
        if (!more)
            break;
    }
    return answer == Acknowledgement;
}

} // namespace Korvid

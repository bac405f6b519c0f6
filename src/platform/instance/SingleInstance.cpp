#include "platform/instance/SingleInstance.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "platform/files/FileInfo.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

namespace Korvid {
namespace {

constexpr QByteArrayView Taken = "ok\n";
constexpr QByteArrayView Wait = "wait\n";
/// No link looks like this: links are told apart from switches by their scheme.
constexpr auto BackgroundRunRequest = "-background";
/// Far more than a link with a sign-in's answer; a longer request is refused, so that nothing fills the memory.
constexpr qint64 MaxRequestSize = 64 * 1024;

/// Closes the connection unless it has had its answer by the end of the patience, or has gone.
Task<> CloseWhenSilentAsync(QPointer<QLocalSocket> socket, CancellationToken ended) {
    co_await Delay(SingleInstance::ConnectionPatience, ended);
    if (!socket || socket->state() != QLocalSocket::ConnectedState)
        co_return;
    Log::LogWarn("Closed a connection that handed nothing over within {} s",
                 SingleInstance::ConnectionPatience.count());
    socket->abort();
    socket->deleteLater();
}

} // namespace

/// In the user's runtime folder, where a socket's path stays short, and named for the data folder. Without one, in the
/// data folder, which is the user's own too: in a folder that all may write, another user could listen first under
/// that name and take the links that later starts hand over.
QString SingleInstance::SocketPath(const QString& dataFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = dataFolder;
    const auto hash = QCryptographicHash::hash(QDir(dataFolder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return JoinPath(folder, u"tambrel-"_s + QString::fromLatin1(hash.toHex().left(24)));
}

SingleInstance::SingleInstance(const QString& dataFolder)
    : socketPath_(SocketPath(dataFolder)), lock_(JoinPath(dataFolder, u"instance.lock"_s)) {
    // A lock whose process has died is taken over at once.
    lock_.setStaleLockTime(0);
    TryToBePrimary(std::chrono::milliseconds(0));
}

SingleInstance::~SingleInstance() {
    ended_.Cancel();
    server_.close();
}

bool SingleInstance::WaitToBePrimary(std::chrono::milliseconds timeout) {
    thread_.Check();
    return isPrimary_ || TryToBePrimary(timeout);
}

bool SingleInstance::TryToBePrimary(std::chrono::milliseconds timeout) {
    isPrimary_ = lock_.tryLock(timeout);
    if (!isPrimary_)
        return false;
    // Holding the lock, any socket that is still there was left by a process that has ended.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_)) {
        Log::LogWarn("A later start cannot reach this one: {}", server_.errorString());
        return true;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            Receive(socket);
    });
    return true;
}

void SingleInstance::Receive(QLocalSocket* socket) {
    thread_.Check();
    std::erase_if(waiting_, [](const QPointer<QLocalSocket>& waiting) { return !waiting; });
    if (std::ssize(waiting_) >= MaxWaitingConnections)
        CloseLongestWaiting();
    waiting_.emplace_back(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    Detach(CloseWhenSilentAsync(socket, ended_.Token()));
    // The socket reads no more than this ahead, so a line is there by then or it is too long.
    socket->setReadBufferSize(MaxRequestSize);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (socket->canReadLine()) {
            Reply(socket, QString::fromUtf8(socket->readLine()).trimmed());
        } else if (socket->bytesAvailable() >= MaxRequestSize) {
            Log::LogWarn("Refused a later start's hand-over of more than {} bytes without an end of line",
                         MaxRequestSize);
            disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
            socket->abort();
        }
    });
}

void SingleInstance::CloseLongestWaiting() {
    const QPointer<QLocalSocket> longest = waiting_.front();
    waiting_.pop_front();
    Log::LogWarn("Closed the connection that had waited longest for its hand-over, as {} are waiting",
                 MaxWaitingConnections);
    longest->abort();
    longest->deleteLater();
}

void SingleInstance::Reply(QLocalSocket* socket, const QString& request) {
    thread_.Check();
    std::erase(waiting_, QPointer(socket));
    const bool isBackgroundRun = request == QLatin1StringView(BackgroundRunRequest);
    // A second background run while this one runs without a window is the same run.
    const bool sendsAway = isSendingAway_ && !isBackgroundRun;
    const QByteArrayView answer = sendsAway ? Wait : Taken;
    socket->write(answer.data(), answer.size());
    socket->disconnectFromServer();
    if (sendsAway)
        LaterStartWaiting.Raise();
    else if (isBackgroundRun)
        BackgroundRunRequested.Raise();
    else if (!isSendingAway_)
        Activated.Raise(request);
}

SingleInstance::Answer SingleInstance::HandOver(const QString& link, std::chrono::milliseconds timeout) const {
    return Send(QString(link).remove(u'\n').toUtf8(), timeout);
}

SingleInstance::Answer SingleInstance::HandOverBackgroundRun(std::chrono::milliseconds timeout) const {
    return Send(BackgroundRunRequest, timeout);
}

// Blocking on purpose, sleeps included: only a later start calls this, before its event loop runs and with nothing else
// to do, and it ends once it has the answer.
SingleInstance::Answer SingleInstance::Send(const QByteArray& request, std::chrono::milliseconds timeout) const {
    const QDeadlineTimer deadline(timeout);
    // A connection that the first one closes unanswered made room for another, or was refused while it started.
    for (;;) {
        const Answer answer = SendOnce(request, deadline);
        if (answer != Answer::NoAnswer || deadline.hasExpired())
            return answer;
        QThread::msleep(100);
    }
}

SingleInstance::Answer SingleInstance::SendOnce(const QByteArray& request, const QDeadlineTimer& deadline) const {
    QLocalSocket socket;
    // The first process may still be starting up.
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return Answer::NoAnswer;
        QThread::msleep(100);
    }
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return Answer::NoAnswer;
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        const bool more = socket.bytesAvailable() > 0 ||
                          socket.waitForReadyRead(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1)));
        answer += socket.readAll();
        if (!more)
            break;
    }
    if (answer == Taken)
        return Answer::Taken;
    return answer == Wait ? Answer::Wait : Answer::NoAnswer;
}

} // namespace Korvid

#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QPointer>

#include <chrono>
#include <deque>

namespace Korvid {

/// Keeps to one process per data folder. The first one holds a lock in the folder and listens on a socket that only
/// its user may use; a later start hands its link to it and ends. UI thread, but for the hand-overs, which read
/// only the socket's path and may be called on any thread.
class SingleInstance final : public QObject {
public:
    /// How long an accepted connection may take to hand its request over before it is closed. A later start sends it
    /// as soon as it has connected.
    static constexpr std::chrono::seconds ConnectionPatience{5};
    /// How many connections may wait for their request at once; a further one takes the place of the one that has
    /// waited longest, which is closed. Later starts come one at a time and speak at once, so only something that holds
    /// connections open without a word reaches this, and it can never keep a later start out.
    static constexpr int MaxWaitingConnections = 8;

    /// What the first process answered a later start.
    enum class Answer {
        Taken,
        /// It is about to end, and the later start is to serve the folder itself once it has.
        Wait,
        NoAnswer,
    };

    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance() override;

    /// Where the first process for `dataFolder` listens: in the user's runtime folder, else in the data folder.
    static QString SocketPath(const QString& dataFolder);

    /// Whether this is the process that serves the folder: it holds the lock, even where no later start can reach it.
    bool IsPrimary() const { return isPrimary_; }

    /// From a later process: gives the first one the link, empty for none. A connection that the first closes without
    /// an answer is tried again until the time is up.
    Answer HandOver(const QString& link, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    /// From a later process that the system starts for a background run: asks the first one to take the run.
    Answer HandOverBackgroundRun(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    /// From a later process that was told to wait: becomes the first once the other has let go of the folder.
    bool WaitToBePrimary(std::chrono::milliseconds timeout);

    /// In the first process: from now on a later start with a link, or none, is told to wait until this one has
    /// ended, and `LaterStartWaiting` is raised, as in a run without a window that nobody could see.
    void SendLaterStartsAway() {
        thread_.Check();
        isSendingAway_ = true;
    }

    /// In the first process: another start has handed over its link, which is empty when it had none.
    Event<QString> Activated;
    /// In the first process: the system has started another one for a background run, which this one is to take.
    Event<> BackgroundRunRequested;
    /// In the first process, after `SendLaterStartsAway`: a later start waits for this one to end.
    Event<> LaterStartWaiting;

private:
    bool TryToBePrimary(std::chrono::milliseconds timeout);
    void Receive(QLocalSocket* socket);
    void Reply(QLocalSocket* socket, const QString& request);
    /// Closes the connection that has waited longest for its request, to make room for a new one.
    void CloseLongestWaiting();
    Answer Send(const QByteArray& request, std::chrono::milliseconds timeout) const;
    Answer SendOnce(const QByteArray& request, const QDeadlineTimer& deadline) const;

    ThreadAffinity thread_;
    const QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
    bool isPrimary_ = false;
    bool isSendingAway_ = false;
    /// The accepted connections that wait for their request, the longest waiting first.
    std::deque<QPointer<QLocalSocket>> waiting_;
    /// Ends the patience of every connection.
    CancellationSource ended_;
};

} // namespace Korvid

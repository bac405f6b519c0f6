#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <deque>

namespace Korvid {

/// Listens at a loopback address such as "http://127.0.0.1:8400/callback" for the browser of this machine that ends a
/// sign-in there: by the identity provider's redirect, or by the form that the provider has it post. Every program
/// of the machine can reach that port, so only an answer that carries the sign-in's own `state` ends the wait; the
/// browser gets the given page. Requests for other paths get 404, for the path without that state 400, malformed or
/// oversized ones 400, 413 or 431, and none changes anything. A connection has `ConnectionPatience` for its request
/// and is closed after it; of more than `MaxConnections` at once, the one open longest is closed. Belongs to the
/// thread that made it, which needs an event loop.
class LoopbackRedirectReceiver final {
public:
    /// How long a connection may take to send its whole request.
    static constexpr std::chrono::seconds ConnectionPatience{10};
    /// More than a browser opens to one address at once.
    static constexpr int MaxConnections = 16;

    /// Listens at once. Throws ArgumentException for an address other than "http" on a loopback host with a port, or
    /// for an empty `expectedState`, and IOException when that port is not to be had.
    LoopbackRedirectReceiver(QUrl endUri, QByteArray answerPage, QString expectedState);
    ~LoopbackRedirectReceiver();

    static bool IsLoopback(const QUrl& address);

    /// The address that the browser came to, with the fields of a posted form as its query. It holds a secret.
    /// Cancelled with the token.
    Task<QString> ReceivedAsync(CancellationToken token) const;

private:
    void Accept(QTcpSocket* socket);
    void Read(QTcpSocket* socket, QByteArray& buffer);
    /// The address, or nothing for a request that is not for the end address.
    std::optional<QString> Arrived(const QByteArray& head, const QByteArray& body) const;
    bool CarriesExpectedState(const QString& address) const;

    const ThreadAffinity thread_;
    const QUrl endUri_;
    const QByteArray answerPage_;
    const QString expectedState_;
    QTcpServer server_;
    /// The connections that have not had their answer, the longest open first.
    std::deque<QPointer<QTcpSocket>> open_;
    /// Ends the patience of every connection.
    CancellationSource ended_;
    const TaskCompletionSource<QString> received_;
};

} // namespace Korvid

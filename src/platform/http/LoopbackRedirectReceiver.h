#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QTcpServer>
#include <QUrl>

namespace Korvid {

/// Listens at a loopback address such as "http://127.0.0.1:8400/callback" for the browser of this machine that ends a
/// sign-in there: by the identity provider's redirect, or by the form that the provider has it post. The browser gets
/// the given page; requests for other paths get 404, malformed or oversized ones 400, 413 or 431, and none changes
/// anything. Belongs to the thread that made it, which needs an event loop.
class LoopbackRedirectReceiver final {
public:
    /// Listens at once. Throws ArgumentException for an address other than "http" on a loopback host with a port, and
    /// IOException when that port is not to be had.
    LoopbackRedirectReceiver(QUrl endUri, QByteArray answerPage);
    ~LoopbackRedirectReceiver();

    static bool IsLoopback(const QUrl& address);

    /// The address that the browser came to, with the fields of a posted form as its query. It holds a secret.
    /// Cancelled with the token.
    Task<QString> ReceivedAsync(CancellationToken token) const;

private:
    void Read(QTcpSocket* socket, QByteArray& buffer);
    /// The address, or nothing for a request that does not end the sign-in.
    std::optional<QString> Arrived(const QByteArray& head, const QByteArray& body) const;

    const ThreadAffinity thread_;
    const QUrl endUri_;
    const QByteArray answerPage_;
    QTcpServer server_;
    const TaskCompletionSource<QString> received_;
};

} // namespace Korvid

#pragma once

#include "framework/tasks/Task.h"

#include <optional>

namespace Korvid {

/// One whole message of a web socket.
struct SocketMessage {
    enum class Kind { Text, Binary, Close };

    Kind Type;
    /// UTF-8 for a text.
    QByteArray Data = {};
};

/// One web-socket connection at a time, used on one thread with an event loop. Failures are IOExceptions; destroying
/// it cancels what is being awaited.
class ISocket {
public:
    virtual ~ISocket() = default;

    /// Drops an earlier connection. "ws" and "wss" addresses are used as they are; of any other only host and port
    /// count, with TLS for "https".
    virtual Task<> ConnectAsync(QString host) = 0;
    /// The next message, a Close message once the server has closed, or nothing before the first connect.
    virtual Task<std::optional<SocketMessage>> ReceiveAsync() = 0;
    /// Queues UTF-8 `text` as one text message. Does nothing before the first connect.
    virtual Task<> SendAsync(QByteArray text) = 0;
    /// Cuts the connection without a closing handshake.
    virtual void Abort() = 0;
    virtual Task<> CloseAsync() = 0;
};

} // namespace Korvid

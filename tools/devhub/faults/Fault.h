#pragma once

#include "devhub/faults/Gate.h"
#include "devhub/http/Response.h"

#include <chrono>

namespace DevHub {

/// What happens to one request in place of its normal answer. Immutable; it runs on the connection's thread.
class Fault {
public:
    using Process = std::function<Response()>;
    using Action = std::function<Response(const Process& process, const std::stop_token& closing)>;

    /// For what the ready-made ones below do not cover. `process` handles the request normally.
    explicit Fault(Action action) : action_(std::move(action)) {}

    // These leave the request unprocessed, unless AfterProcessing() follows.
    static Fault Status(int status, QByteArray body = {}, QByteArray contentType = "application/json");
    /// The hub's error body with one of `HubErrorCode`, or any other code.
    static Fault HubError(int status, int code, QString message = QStringLiteral("Scripted failure."));
    /// Closes the connection without a byte. Qt repeats such a request by itself, so script it more than once.
    static Fault Disconnect();
    /// The backend does the work, but the client is not told so.
    Fault AfterProcessing() const;

    // These spoil the normal answer.
    /// The connection breaks after so many bytes of the body, or just before the end of a shorter one.
    static Fault CutOff(qint64 bytes);
    /// The body ends after so many bytes, and HTTP gives no hint of it.
    static Fault Truncated(qint64 bytes);
    /// The byte at `offset` becomes one that is valid nowhere in JSON.
    static Fault Garbled(qint64 offset);
    static Fault Rewritten(std::function<QByteArray(QByteArray body)> rewrite);
    /// A hub-data answer says that there is more to come.
    static Fault Unfinished();

    // These delay it.
    static Fault Slow(qint64 bytesPerPiece, std::chrono::milliseconds pause = {});
    /// The request is processed only when the gate opens.
    static Fault Held(Gate gate);
    /// The request is processed; its body stops after so many bytes, or before its end, until the gate opens.
    static Fault HeldAfter(qint64 bytes, Gate gate);

    Response Apply(const Process& process, const std::stop_token& closing) const { return action_(process, closing); }

private:
    Action action_;
};

} // namespace DevHub

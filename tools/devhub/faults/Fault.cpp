/*
 * Builds the faults that replace, spoil or delay an answer. Each wraps a function that receives
 * `process`, which handles the request normally, and a stop token for the closing connection;
 * whether and when it calls `process` decides if and when the work is done. Faults within a body
 * replace its source, which is called for piece after piece until an empty one ends the body.
 * Interrupted does the counting for those that act at a certain byte, and throwing
 * ConnectionDropped breaks the connection.
 */
#include "devhub/faults/Fault.h"

#include "devhub/hub/HubError.h"

#include <condition_variable>
#include <utility>

namespace DevHub {
namespace {

/// Hands out a body in pieces of the caller's choosing.
class BodyReader {
public:
    explicit BodyReader(BodySource source) : source_(std::move(source)) {}

    // Asks the source for more only when the current piece is used up, so a result may be shorter
    // than the limit: a piece of 10 bytes read with limit 4 gives 4, 4 and 2. A limit of 0 gives
    // nothing and leaves the source alone.
    QByteArray Read(qint64 limit = std::numeric_limits<qint64>::max()) {
        if (offset_ == piece_.size() && limit > 0) {
            piece_ = source_();
            offset_ = 0;
        }
        const QByteArray part = piece_.mid(offset_, std::min(limit, piece_.size() - offset_));
        offset_ += part.size();
        return part;
    }

private:
    BodySource source_;
    QByteArray piece_;
    qint64 offset_ = 0;
};

/// Sends the first `bytes` of the normal body, then what `interrupt` gives and, unless that is nothing, the rest.
Fault Interrupted(qint64 bytes, std::function<QByteArray(BodyReader& rest, const std::stop_token&)> interrupt) {
    return Fault([=](const Fault::Process& process, const std::stop_token& closing) {
        Response response = process();
        // With a length the client would be content before an interruption at the very end.
        if (response.Length <= bytes)
            response.Length.reset();
        // An empty piece means that `left` has reached 0 or that the body ended early, and either
        // way `interrupt` runs once. With `bytes` 5 and pieces of 3, the reads give 3 and 2 bytes,
        // then Read(0) gives none and triggers it. The reader and the counters belong to this one
        // response, so the fault itself can be applied again.
        response.Body = [=, reader = BodyReader(std::move(response.Body)), left = bytes, isPast = false]() mutable {
            if (isPast)
                return reader.Read();
            const QByteArray piece = reader.Read(left);
            left -= piece.size();
            isPast = piece.isEmpty();
            return isPast ? interrupt(reader, closing) : piece;
        };
        return response;
    });
}

void Pause(std::chrono::milliseconds duration, const std::stop_token& closing) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up does not shorten the pause. Only the
    // timeout or a stop request ends it.
    std::condition_variable_any().wait_for(lock, closing, duration, [] { return false; });
}

} // namespace

Fault Fault::Status(int status, QByteArray body, QByteArray contentType) {
    return Fault([=](auto&&...) { return Response::Bytes(status, body, contentType); });
}

Fault Fault::HubError(int status, int code, QString message) {
    return Fault([=](auto&&...) { return DevHub::HubError{status, code, message}.ToResponse(); });
}

Fault Fault::Disconnect() {
    // The return type is spelled out because a lambda that only throws would return void, which
    // does not fit Action.
    return Fault([](auto&&...) -> Response { throw ConnectionDropped(); });
}

Fault Fault::AfterProcessing() const {
    // The request is handled first, and the wrapped action then gets the finished response as its
    // `process`. The work is thus done once, whether the action calls that or not.
    return Fault([action = action_](const Process& process, const std::stop_token& closing) {
        const Response response = process();
        return action([&] { return response; }, closing);
    });
}

Fault Fault::CutOff(qint64 bytes) {
    return Interrupted(bytes, [](auto&&...) -> QByteArray { throw ConnectionDropped(); });
}

Fault Fault::Truncated(qint64 bytes) {
    const Fault stop = Interrupted(bytes, [](auto&&...) { return QByteArray(); });
    return Fault([=](const Process& process, const std::stop_token& closing) {
        Response response = stop.Apply(process, closing);
        // Interrupted keeps the length of a body longer than `bytes`, and the client would notice
        // the missing rest by it.
        response.Length.reset();
        return response;
    });
}

Fault Fault::Garbled(qint64 offset) {
    return Interrupted(offset, [](BodyReader& rest, const std::stop_token&) {
        // Drops the byte that is replaced, so the length still holds. If the body ends at or
        // before the offset, there is nothing to drop and the byte is appended; Interrupted has
        // removed the length in that case.
        rest.Read(1);
        return QByteArray("\x01");
    });
}

Fault Fault::Rewritten(std::function<QByteArray(QByteArray)> rewrite) {
    return Fault([=](const Process& process, const std::stop_token&) {
        Response normal = process();
        Response rewritten = Response::Bytes(normal.Status, rewrite(normal.ReadAll()), normal.ContentType);
        rewritten.Headers = normal.Headers;
        return rewritten;
    });
}

Fault Fault::Unfinished() {
    // Matches this exact text, closing brace included. A body without it passes unchanged.
    return Rewritten([](QByteArray body) { return body.replace(R"("finished":true})", R"("finished":false})"); });
}

Fault Fault::Slow(qint64 bytesPerPiece, std::chrono::milliseconds pause) {
    return Fault([=](const Process& process, const std::stop_token& closing) {
        Response response = process();
        // The pause comes before each read, also the last, empty one: 10000 bytes in one source
        // piece, read by 4096, take four pauses. `bytesPerPiece` must be positive, since a limit
        // of 0 would end the body at once.
        response.Body = [=, reader = BodyReader(std::move(response.Body))]() mutable {
            Pause(pause, closing);
            return reader.Read(bytesPerPiece);
        };
        return response;
    });
}

Fault Fault::Held(Gate gate) {
    return Fault([=](const Process& process, const std::stop_token& closing) {
        gate.Pass(closing);
        return process();
    });
}

Fault Fault::HeldAfter(qint64 bytes, Gate gate) {
    return Interrupted(bytes, [=](BodyReader& rest, const std::stop_token& closing) {
        gate.Pass(closing);
        return rest.Read();
    });
}

} // namespace DevHub

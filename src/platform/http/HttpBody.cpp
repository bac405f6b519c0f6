/*
 * Turns a body into one array, a text or the content of a device by reading pieces until an empty
 * one marks the end. A body in memory fits the same loop by giving all its bytes as a single
 * piece.
 */
#include "platform/http/HttpBody.h"

#include "platform/files/FileStream.h"

namespace Korvid {
namespace {

class BufferedBody final : public HttpBody {
public:
    explicit BufferedBody(QByteArray bytes) : bytes_(std::move(bytes)) {}

    Task<QByteArray> ReadAsync(CancellationToken) override {
        // The first call sets the flag and gives the bytes; later ones give the empty piece that
        // ends the loop in CopyToAsync.
        co_return std::exchange(wasRead_, true) ? QByteArray() : bytes_;
    }

    Task<QByteArray> ReadAllAsync(CancellationToken) override { co_return bytes_; }

private:
    const QByteArray bytes_;
    bool wasRead_ = false;
};

} // namespace

std::shared_ptr<HttpBody> HttpBody::FromBytes(QByteArray bytes) {
    return std::make_shared<BufferedBody>(std::move(bytes));
}

Task<QByteArray> HttpBody::ReadAllAsync(CancellationToken token) {
    // Keeps the body alive while this coroutine is suspended, even if the caller drops its
    // pointer.
    const auto self = shared_from_this();
    QByteArray all;
    while (true) {
        const QByteArray piece = co_await ReadAsync(token);
        if (piece.isEmpty())
            co_return all;
        all += piece;
    }
}

Task<QString> HttpBody::ReadTextAsync(CancellationToken token) {
    co_return DecodeText(co_await ReadAllAsync(token));
}

Task<qint64> HttpBody::CopyToAsync(QIODevice& target, CancellationToken token, std::function<void(qint64)> progress) {
    const auto self = shared_from_this();
    qint64 total = 0;
    while (true) {
        const QByteArray piece = co_await ReadAsync(token);
        if (piece.isEmpty())
            break;
        WriteAll(target, piece);
        // The sum is reported, not the piece: pieces of 256 and 100 bytes report 256, then 356.
        total += piece.size();
        if (progress)
            progress(total);
    }
    Flush(target);
    co_return total;
}

} // namespace Korvid

#pragma once

#include <QByteArray>

#include <memory>

struct z_stream_s;

namespace Korvid {

/// Unpacks a gzip or deflate body in pieces of bounded size, whatever the compression ratio. Used by one thread.
class Inflater {
public:
    enum class Encoding { GZip, Deflate };

    explicit Inflater(Encoding encoding);
    ~Inflater();

    void Feed(const QByteArray& compressed);
    /// Up to `limit` bytes; empty when more input is needed. Throws HttpRequestException for damaged input.
    QByteArray Take(qsizetype limit);
    /// Whether the input so far stops in the middle of a compressed stream.
    bool IsIncomplete() const { return isInsideStream_ || !input_.isEmpty(); }

private:
    bool StartStream();

    const Encoding encoding_;
    const std::unique_ptr<z_stream_s> stream_;
    QByteArray input_;
    bool isInsideStream_ = false;
};

} // namespace Korvid

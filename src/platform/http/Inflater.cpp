/*
 * Unpacks compressed bytes on demand: `Feed` queues input, and `Take` inflates as much as its
 * limit allows, leaving unread bytes queued for the next call. `StartStream` picks the framing for
 * each compressed stream, so one body may hold several.
 */
#include "platform/http/Inflater.h"

#include "platform/http/HttpExceptions.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Korvid {
namespace {

// Adding 16 makes zlib expect a gzip header and trailer; a negative value means bare deflate data.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr int RawDeflateWindowBits = -MAX_WBITS;

bool StartsWithZlibHeader(const QByteArray& bytes) {
    // The first two bytes, read as a big-endian number, must divide by 31: 0x78 0x9C is 30876, or
    // 31 × 996.
    const unsigned method = uchar(bytes[0]);
    return (method & 0x0f) == Z_DEFLATED && (method << 8 | uchar(bytes[1])) % 31 == 0;
}

} // namespace

Inflater::Inflater(Encoding encoding) : encoding_(encoding), stream_(std::make_unique<z_stream>()) {
    // `make_unique` zeroes the struct, so zlib uses its default allocators.
    if (inflateInit(stream_.get()) != Z_OK)
        throw std::bad_alloc();
}

Inflater::~Inflater() {
    inflateEnd(stream_.get());
}

void Inflater::Feed(const QByteArray& compressed) {
    input_ += compressed;
}

QByteArray Inflater::Take(qsizetype limit) {
    QByteArray output(limit, Qt::Uninitialized);
    stream_->next_out = reinterpret_cast<Bytef*>(output.data());
    stream_->avail_out = uInt(limit);
    // A gzip body may be several streams in a row.
    while (stream_->avail_out > 0 && (isInsideStream_ || StartStream())) {
        stream_->next_in = reinterpret_cast<const Bytef*>(input_.constData());
        stream_->avail_in = uInt(input_.size());
        const int result = inflate(stream_.get(), Z_NO_FLUSH);
        input_.remove(0, input_.size() - stream_->avail_in);
        // Either the output is full or the input is used up; the stream stays open and the next
        // call resumes it.
        if (result == Z_OK || result == Z_BUF_ERROR)
            break;
        if (result != Z_STREAM_END)
            throw HttpRequestException(u"The compressed answer is damaged."_s);
        isInsideStream_ = false;
    }
    output.truncate(limit - stream_->avail_out);
    return output;
}

bool Inflater::StartStream() {
    // The header test reads two bytes, so a lone byte waits for more input.
    if (input_.size() < 2)
        return false;
    // Servers disagree on whether "deflate" has the zlib frame around it.
    const int deflateBits = StartsWithZlibHeader(input_) ? MAX_WBITS : RawDeflateWindowBits;
    inflateReset2(stream_.get(), encoding_ == Encoding::GZip ? GZipWindowBits : deflateBits);
    isInsideStream_ = true;
    return true;
}

} // namespace Korvid

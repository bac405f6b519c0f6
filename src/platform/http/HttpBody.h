#pragma once

#include "framework/tasks/Task.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace Korvid {

/// The body of an answer, already decompressed. Any thread may read it, one read at a time.
///
/// A streamed body is read once. It takes from the network only as fast as it is read, and dropping it ends the
/// transfer. A body that is cut off or damaged fails the read with HttpRequestException. Only one without a
/// Content-Length may just end early, when Qt misses the broken connection: its format has to show that it is complete.
class HttpBody : public std::enable_shared_from_this<HttpBody> {
public:
    /// A body that is in memory. ReadAllAsync and ReadTextAsync may be called on it repeatedly.
    static std::shared_ptr<HttpBody> FromBytes(QByteArray bytes);

    virtual ~HttpBody() = default;

    /// The next piece (of a streamed body at most a few hundred kilobytes); empty at the end.
    virtual Task<QByteArray> ReadAsync(CancellationToken token = {}) = 0;
    virtual Task<QByteArray> ReadAllAsync(CancellationToken token = {});
    /// In the encoding of its byte-order mark, UTF-8 without one.
    Task<QString> ReadTextAsync(CancellationToken token = {});
    /// Writes the rest to `target`, which must outlive the task, and answers the byte count. Writing and `progress`
    /// (the bytes so far) happen on the calling thread. A failed write throws IOException.
    Task<qint64> CopyToAsync(QIODevice& target, CancellationToken token = {},
                             std::function<void(qint64)> progress = {});
};

} // namespace Korvid

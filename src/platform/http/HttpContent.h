#pragma once

#include "platform/http/HttpHeaders.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace Korvid {

struct HttpFormPart;

/// The body of a request with its content headers. A plain value that describes where the bytes are, so a file is
/// streamed from disk and a redirect can send the body again without having buffered it.
class HttpContent {
public:
    using ProgressHandler = std::function<void(qint64 bytesSent)>;

    /// An empty `contentType` sets no header.
    static HttpContent FromBytes(QByteArray bytes, const QString& contentType);
    /// `text` as UTF-8, with "; charset=utf-8" behind the media type.
    static HttpContent FromText(const QString& text, const QString& mediaType);
    /// "application/x-www-form-urlencoded".
    static HttpContent FromForm(const QList<std::pair<QString, QString>>& fields);
    /// Opens the file at once (IOException), so it may be deleted or replaced while the request runs. `progress` is
    /// told how many of the file's bytes were taken so far, on the executor that called FromFile.
    static HttpContent FromFile(const QString& path, const QString& contentType, ProgressHandler progress = {});
    /// "multipart/form-data" with a fresh boundary.
    static HttpContent FromParts(const std::vector<HttpFormPart>& parts);

    qint64 Length() const;
    /// A new reader at the start of the body.
    std::unique_ptr<QIODevice> Open() const;

    HttpHeaders Headers;

private:
    class Reader;

    /// A run of the body: `Read` copies up to `size` bytes from `offset` and answers their count, or -1.
    struct Segment {
        qint64 Length;
        std::function<qint64(qint64 offset, char* buffer, qint64 size)> Read;
    };

    explicit HttpContent(const QString& contentType);
    void Append(QByteArray bytes);

    std::vector<Segment> segments_;
};

/// One part of a multipart form.
struct HttpFormPart {
    QString Name;
    HttpContent Content;
    /// Left out of the part's disposition when empty.
    QString FileName = {};
};

} // namespace Korvid

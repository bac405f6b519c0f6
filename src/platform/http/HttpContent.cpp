#include "platform/http/HttpContent.h"

#include "framework/tasks/Executor.h"
#include "platform/files/FileStream.h"

#include <QUrl>
#include <QUuid>

#include <unistd.h>

namespace Korvid {
namespace {

/// Escapes the way browsers do, so that a file name cannot end its parameter or its header line.
QByteArray QuotedParameter(const QString& text) {
    return '"' + text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray PartHead(const HttpFormPart& part) {
    QByteArray head = "Content-Disposition: form-data; name=" + QuotedParameter(part.Name);
    if (!part.FileName.isEmpty())
        head += "; filename=" + QuotedParameter(part.FileName);
    head += "\r\n";
    for (const auto& [name, value] : part.Content.Headers)
        head += name.toLatin1() + ": " + value.toUtf8() + "\r\n";
    return head + "\r\n";
}

HttpContent::ProgressHandler OnCurrentExecutor(HttpContent::ProgressHandler handler) {
    if (!handler)
        return {};
    return [executor = Executor::Current(), handler = std::move(handler)](qint64 bytes) {
        executor->Post([handler, bytes] { handler(bytes); });
    };
}

} // namespace

/// Reads the segments as one body. Not being sequential keeps Qt Network from copying it into memory.
class HttpContent::Reader final : public QIODevice {
public:
    explicit Reader(const HttpContent& content) : segments_(content.segments_), length_(content.Length()) {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return length_; }

    /// Qt rewinds in order to send a request again whose connection closed without an answer. The server may have
    /// acted on it all the same, so that is left to the caller: the rewind succeeds, which Qt also needs for every 307
    /// and 308, but the body is not given out a second time.
    bool reset() override {
        isSpent_ = isSpent_ || pos() > 0;
        return QIODevice::reset();
    }

protected:
    qint64 readData(char* buffer, qint64 size) override {
        if (isSpent_)
            return -1;
        qint64 offset = pos();
        qint64 copied = 0;
        for (const Segment& segment : segments_) {
            while (offset < segment.Length && copied < size) {
                const qint64 count =
                    segment.Read(offset, buffer + copied, std::min(size - copied, segment.Length - offset));
                if (count < 0)
                    return -1;
                offset += count;
                copied += count;
            }
            if (copied == size)
                break;
            offset -= segment.Length;
        }
        return copied;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<Segment> segments_;
    qint64 length_;
    bool isSpent_ = false;
};

HttpContent::HttpContent(const QString& contentType) {
    if (!contentType.isEmpty())
        Headers.Set(u"Content-Type"_s, contentType);
}

HttpContent HttpContent::FromBytes(QByteArray bytes, const QString& contentType) {
    HttpContent content(contentType);
    content.Append(std::move(bytes));
    return content;
}

HttpContent HttpContent::FromText(const QString& text, const QString& mediaType) {
    return FromBytes(text.toUtf8(), mediaType + u"; charset=utf-8"_s);
}

HttpContent HttpContent::FromForm(const QList<std::pair<QString, QString>>& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return FromBytes(pairs.join('&'), u"application/x-www-form-urlencoded"_s);
}

HttpContent HttpContent::FromFile(const QString& path, const QString& contentType, ProgressHandler progress) {
    const std::shared_ptr<QFile> file = OpenFileStream(path, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
    auto read = [file, descriptor = file->handle(), progress = OnCurrentExecutor(std::move(progress))](
                    qint64 offset, char* buffer, qint64 size) -> qint64 {
        const qint64 count = ::pread(descriptor, buffer, size_t(size), offset);
        if (count <= 0)
            return -1; // A file that shrank can no longer fill the announced length.
        if (progress)
            progress(offset + count);
        return count;
    };
    HttpContent content(contentType);
    content.segments_.push_back({file->size(), std::move(read)});
    return content;
}

HttpContent HttpContent::FromParts(const std::vector<HttpFormPart>& parts) {
    const QString boundary = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray delimiter = "--" + boundary.toLatin1();
    HttpContent content(u"multipart/form-data; boundary="_s + boundary);
    for (const HttpFormPart& part : parts) {
        content.Append(delimiter + "\r\n" + PartHead(part));
        std::ranges::copy(part.Content.segments_, std::back_inserter(content.segments_));
        content.Append("\r\n");
    }
    content.Append(delimiter + "--\r\n");
    return content;
}

qint64 HttpContent::Length() const {
    qint64 length = 0;
    for (const Segment& segment : segments_)
        length += segment.Length;
    return length;
}

std::unique_ptr<QIODevice> HttpContent::Open() const {
    return std::make_unique<Reader>(*this);
}

void HttpContent::Append(QByteArray bytes) {
    segments_.push_back({bytes.size(), [bytes](qint64 offset, char* buffer, qint64 size) {
                             std::copy_n(bytes.constData() + offset, size, buffer);
                             return size;
                         }});
}

} // namespace Korvid

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace DevHub {

/// Gives the next piece of a file, and an empty one at its end.
using FileReader = std::function<QByteArray()>;

/// A file of the backend, produced when it is read, so that a large one takes no memory. Immutable.
struct StoredFile {
    QByteArray ContentType;
    qint64 Size = 0;
    std::function<FileReader()> Open;

    static StoredFile FromBytes(QByteArray bytes, QByteArray contentType);
    QByteArray ReadAll() const;
};

/// What the seeded orders have attached, in the order of their records.
struct SampleAttachment {
    enum class Kind { Photo, Pdf, Log, Html, Text };

    /// Also the attachment's uid on the client, which names its local file.
    QString Uid;
    /// The backend's key of the file.
    QString Id;
    /// Index of the order that links it.
    int Order;
    QString Title;
    QString Extension;
    Kind Content;
    /// For a PDF, the size that it is padded to.
    qint64 PaddedSize = 0;
};

std::span<const SampleAttachment> SampleAttachments();
/// Computed on first use and then kept: the same bytes for each call.
StoredFile SampleFileOf(const SampleAttachment& attachment);
/// A JPEG of 240 by 180 pixels of the photo; nothing for other kinds.
std::optional<StoredFile> SampleRenditionOf(const SampleAttachment& attachment);
/// The CRM's thumbnail of a picture; nothing for what is no picture.
std::optional<StoredFile> RenditionOf(const QByteArray& image);

/// A valid PDF of one page with `text` on it, padded with a stream that no page shows to exactly `size` bytes (or
/// less padding where the page alone is larger).
StoredFile PaddedPdf(const QString& text, qint64 size);
/// `size` bytes of readable lines, produced while they are read.
StoredFile GeneratedText(qint64 size);
/// A photo-like JPEG, different for each `seed`.
QByteArray GeneratedPhoto(int seed, int width, int height);

} // namespace DevHub

/*
 * Makes the content of the seeded attachments, and the readers through which stored files are read
 * in pieces. A StoredFile holds a recipe rather than a position: each call of Open() gives a new
 * reader that starts at the first byte. Photos and short texts are held as bytes, while the log
 * and the padded PDFs are computed piece by piece from an offset. The same input gives the same
 * content, so a file can be read again, or by several readers, with the same result.
 */
#include "devhub/files/SampleFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace DevHub {
namespace {

constexpr qint64 PieceSize = 256 * 1024;

using enum SampleAttachment::Kind;

// Lacks the last digit of a UUID, which each entry below adds. That digit also seeds the photos.
const QString UidPrefix = QStringLiteral("5eed0000-0000-4000-8000-00000000000");

const std::vector<SampleAttachment> Attachments{
    {UidPrefix + '1', "Attachment-1", 1, "Pump before the repair", "jpg", Photo},
    {UidPrefix + '2', "Attachment-2", 1, "Pump after the repair", "jpg", Photo},
    {UidPrefix + '3', "Attachment-3", 1, "Service report", "pdf", Pdf, 3'000'000},
    {UidPrefix + '4', "Attachment-4", 1, "Controller log", "log", Log},
    {UidPrefix + '5', "Attachment-5", 2, "Wiring notes", "html", Html},
    {UidPrefix + '6', "Attachment-6", 2, "Maintenance manual", "pdf", Pdf, 12'000'000},
    // An id that a URL must escape.
    {UidPrefix + '7', "Attachment-7???", 2, "???", "txt", Text},
    // A uid that a client must not take for a file name.
    {"../5eed-outside", "Attachment-8", 2, "Note from another system", "txt", Text},
};

/// Hands out `size` bytes in pieces; `piece(offset, length)` makes the bytes from `offset`.
std::function<FileReader()> Pieces(qint64 size, std::function<QByteArray(qint64 offset, qint64 length)> piece) {
    // The outer function is the file's Open(), the inner one a reader with its own offset. A size
    // of 600,000 gives pieces of 262,144, 262,144 and 75,712 bytes, then an empty one as the end.
    // `piece` must return exactly the length asked for, since the offset advances by that much.
    return [=] {
        return [=, offset = qint64(0)]() mutable {
            const qint64 length = std::min(PieceSize, size - offset);
            if (length <= 0)
                return QByteArray();
            QByteArray bytes = piece(offset, length);
            offset += length;
            return bytes;
        };
    };
}

QByteArray Repeated(const QByteArray& pattern, qint64 offset, qint64 length) {
    QByteArray bytes;
    bytes.reserve(length + pattern.size());
    // Starts within the pattern where `offset` falls, so that neighbouring pieces join without a
    // seam. For "abcd", offset 6 and length 5, it skips 2 bytes of "abcdabcd" and returns "cdabc".
    // The pattern must not be empty.
    const qint64 skip = offset % pattern.size();
    while (bytes.size() < skip + length)
        bytes += pattern;
    return bytes.mid(skip, length);
}

QByteArray LogLines(qint64 first, qint64 count) {
    QByteArray lines;
    for (qint64 line = first; line < first + count; ++line) {
        lines += fmt::format("2025-04-14 {:02}:{:02}:{:02} INFO controller: cycle {:06} pressure {}.{} bar\n",
                             8 + line / 3600 % 10, line / 60 % 60, line % 60, line, 3 + line % 3, line * 7 % 10)
                     .c_str();
    }
    return lines;
}

std::optional<StoredFile> Computed(const SampleAttachment& attachment) {
    switch (attachment.Content) {
    case Photo:
        // The code of the uid's last character is the seed, so the uids ending in '1' and '2' give
        // 49 and 50 and thus two different pictures.
        return StoredFile::FromBytes(GeneratedPhoto(attachment.Uid.back().unicode(), 1600, 1200), "image/jpeg");
    case Pdf:
        return PaddedPdf(attachment.Title, attachment.PaddedSize);
    case Log:
        return GeneratedText(48 * 1024);
    case Html:
        return StoredFile::FromBytes(
            "<!DOCTYPE html>\n<html><head><title>Wiring notes</title></head><body>\n"
            "<h1>Wiring notes</h1>\n<p>Terminal 4 to the relay, terminal 7 to the pressure switch.</p>\n"
            "<p id=\"script\">The page's script did not run.</p>\n"
            "<script>document.getElementById('script').textContent = 'The page ran its script.';</script>\n"
            "</body></html>\n",
            "text/html");
    case Text:
        return StoredFile::FromBytes(("Note: " + attachment.Title + "\n").toUtf8(), "text/plain");
    }
    // None of the five kinds gets here, which SampleFileOf() counts on when it dereferences the
    // result.
    return std::nullopt;
}

} // namespace

StoredFile StoredFile::FromBytes(QByteArray bytes, QByteArray contentType) {
    // Has to be read before `bytes` is moved into the lambda.
    const qint64 size = bytes.size();
    return {std::move(contentType), size, [bytes = std::move(bytes)] {
                return [bytes, offset = qint64(0)]() mutable {
                    // At the end of the bytes mid() returns an empty array, which is the reader's
                    // sign for the end.
                    const QByteArray piece = bytes.mid(offset, PieceSize);
                    offset += piece.size();
                    return piece;
                };
            }};
}

QByteArray StoredFile::ReadAll() const {
    QByteArray all;
    const FileReader read = Open();
    for (QByteArray piece = read(); !piece.isEmpty(); piece = read())
        all += piece;
    return all;
}

std::span<const SampleAttachment> SampleAttachments() {
    return Attachments;
}

// The cache belongs to the whole process, so all stores share it. The lock is held while a file is
// computed: a second caller waits for the result instead of computing it again. For a PDF or the
// log only the recipe is kept, not the bytes.
StoredFile SampleFileOf(const SampleAttachment& attachment) {
    static std::mutex mutex;
    static std::map<QString, StoredFile> computed;
    const std::scoped_lock lock(mutex);
    auto file = computed.find(attachment.Id);
    if (file == computed.end())
        file = computed.emplace(attachment.Id, *Computed(attachment)).first;
    return file->second;
}

std::optional<StoredFile> SampleRenditionOf(const SampleAttachment& attachment) {
    if (attachment.Content != Photo)
        return std::nullopt;
    return RenditionOf(SampleFileOf(attachment).ReadAll());
}

std::optional<StoredFile> RenditionOf(const QByteArray& image) {
    QImage photo;
    if (!photo.loadFromData(image))
        return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The picture is fitted into the box and also enlarged if it is smaller: 1600 by 1200 becomes
    // 240 by 180, but 1000 by 1000 becomes 180 by 180.
    photo.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPG", 80);
    return StoredFile::FromBytes(jpeg, "image/jpeg");
}

StoredFile PaddedPdf(const QString& text, qint64 size) {
    QString escaped = text;
    // Backslashes go first; otherwise those added before the brackets would be doubled and the
    // brackets would end the PDF string early.
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'(', QStringLiteral("\\("))
        .replace(u')', QStringLiteral("\\)"));
    const QByteArray page = "BT /F1 28 Tf 72 740 Td (" + escaped.toLatin1() + ") Tj ET\n";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(page.size()) + " >>\nstream\n" + page + "endstream",
    };
    QByteArray head = "%PDF-1.4\n";
    QList<qint64> offsets;
    for (qsizetype number = 0; number < objects.size(); ++number) {
        offsets << head.size();
        head += QByteArray::number(number + 1) + " 0 obj\n" + objects[number] + "\nendobj\n";
    }
    // The padding object follows `head` directly, so its offset is the sixth, after those of the
    // five objects above.
    offsets << head.size();
    // The padding's length has a field of fixed width, so that the layout depends on the padding only through the
    // offset of the cross-reference table.
    const auto paddingHead = [](qint64 padding) {
        return "6 0 obj\n<< /Length " + QByteArray::number(padding).leftJustified(12, ' ') + " >>\nstream\n";
    };
    const QByteArray paddingTail = "\nendstream\nendobj\n";
    QByteArray table = "xref\n0 7\n0000000000 65535 f \n";
    // A cross-reference entry must be exactly 20 bytes long, the blank before the line break
    // included. The first object starts after the 9 bytes of the header line, so its entry begins
    // with 0000000009.
    for (const qint64 offset : offsets)
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<< /Size 7 /Root 1 0 R >>\nstartxref\n";
    const auto tailOf = [&](qint64 padding) {
        const qint64 tableOffset = head.size() + paddingHead(padding).size() + padding + paddingTail.size();
        return paddingTail + table + QByteArray::number(tableOffset) + "\n%%EOF\n";
    };
    // The first estimate takes the tail for no padding, whose table offset has the fewest digits.
    // For the report of 3,000,000 bytes that offset grows from three digits to seven, so the loop
    // takes 4 bytes off the padding. If the page alone exceeds `size`, the padding stays 0 and
    // `total` below gives the real length.
    qint64 padding = std::max<qint64>(0, size - head.size() - paddingHead(0).size() - tailOf(0).size());
    while (padding > 0 && head.size() + paddingHead(padding).size() + padding + tailOf(padding).size() > size)
        --padding;

    const QByteArray prefix = head + paddingHead(padding);
    const QByteArray suffix = tailOf(padding);
    const qint64 total = prefix.size() + padding + suffix.size();
    static const QByteArray pattern = "Tambrel sample padding, shown on no page.\n";
    // A piece can span the prefix, the padding and the suffix, so each part adds its overlap with
    // the range from `offset` to `end`. With a prefix of 500 bytes, the first piece of a large
    // file has these 500 and then 261,644 bytes of padding, and the next one continues the pattern
    // at 261,644. Captured by value, because readers run after this function has returned.
    return {"application/pdf", total, Pieces(total, [=](qint64 offset, qint64 length) {
                QByteArray bytes;
                const qint64 end = offset + length;
                if (offset < prefix.size())
                    bytes += prefix.mid(offset, std::min(end, qint64(prefix.size())) - offset);
                const qint64 paddingEnd = prefix.size() + padding;
                if (end > prefix.size() && offset < paddingEnd) {
                    const qint64 from = std::max(offset, qint64(prefix.size()));
                    bytes += Repeated(pattern, from - prefix.size(), std::min(end, paddingEnd) - from);
                }
                if (end > paddingEnd) {
                    const qint64 from = std::max(offset, paddingEnd);
                    bytes += suffix.mid(from - paddingEnd, end - from);
                }
                return bytes;
            })};
}

StoredFile GeneratedText(qint64 size) {
    // Lines of one length, so that any piece can be made from its offset.
    const qint64 lineLength = LogLines(0, 1).size();
    return {"text/plain", size, Pieces(size, [=](qint64 offset, qint64 length) {
                // Makes the whole lines that cover the range and cuts off the rest. At offset
                // 262,144 the first line is 3912, which starts at 262,104, so 40 bytes are
                // skipped; the count is rounded up to include a last line that is cut.
                const qint64 first = offset / lineLength;
                const qint64 count = (offset + length + lineLength - 1) / lineLength - first;
                return LogLines(first, count).mid(offset - first * lineLength, length);
            })};
}

QByteArray GeneratedPhoto(int seed, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 90, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 37 + 40) % 360, 160, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 24; ++shape) {
        // Stays within 0 to 996, so that each centre lies inside the picture. For seed 49 and
        // shape 0 it is 437, which puts the centre at 701, 659 in a picture of 1600 by 1200.
        const int spread = (seed * 131 + shape * 71) % 997;
        painter.setBrush(QColor::fromHsv((seed * 53 + shape * 29) % 360, 120 + shape * 5, 120 + spread % 120, 180));
        painter.drawEllipse(QPoint(spread * width / 997, (spread * 7 + shape * 53) % height), 40 + spread % 160,
                            30 + shape * 6);
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return jpeg;
}

} // namespace DevHub

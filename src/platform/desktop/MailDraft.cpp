/*
 * Writes a draft as MIME text straight into the target: first the headers, then the body, then
 * each attachment. Header values pass through HeaderText and addresses through CheckAddress, so
 * that neither can start a header line of its own. Body and attachments share WritePart, which
 * encodes line by line and so never holds a whole attachment in its own buffers.
 */
#include "platform/desktop/MailDraft.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"

#include <QMimeDatabase>
#include <QUuid>

namespace Korvid {
namespace {

/// What fills a Base64 line of 76 characters.
constexpr qint64 BytesPerLine = 57;
/// What keeps the line of an encoded word, with the header's name, within 76 characters.
constexpr qsizetype BytesPerWord = 39;

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool IsContinuationByte(char byte) {
    return (uchar(byte) & 0xC0) == 0x80;
}

/// Any text as a header value: as it is where that is safe, otherwise as encoded words (RFC 2047).
QByteArray HeaderText(const QString& text) {
    // Line breaks, commas, dots and quotes are not in the set, nor are the "=" and "?" of an
    // encoded word, so a text with one of them is encoded, as is one of more than 60 characters.
    static const QRegularExpression plain(uR"(\A[A-Za-z0-9 '!#&+/_-]{0,60}\z)"_s);
    QByteArray rest = text.toUtf8();
    if (plain.match(text).hasMatch())
        return rest;
    QByteArrayList words;
    while (!rest.isEmpty()) {
        qsizetype length = std::min(rest.size(), BytesPerWord);
        // Each encoded word must hold whole characters. With 38 letters before a two-byte "é",
        // byte 39 is a continuation byte, so the word ends at 38 and the "é" opens the next one.
        while (length < rest.size() && IsContinuationByte(rest[length]))
            --length;
        words.append("=?UTF-8?B?" + rest.left(length).toBase64() + "?=");
        rest.remove(0, length);
    }
    // The space marks a continued header line; readers drop the break between neighbouring encoded
    // words.
    return words.join("\r\n ");
}

QByteArray RecipientsHeader(const QByteArray& name, const QList<MailRecipient>& recipients) {
    QByteArrayList mailboxes;
    for (const MailRecipient& recipient : recipients) {
        const QString address = recipient.Address.trimmed();
        MailRecipient::CheckAddress(address);
        // Blank addresses are skipped, and when none is left the whole header is. The outer trim
        // removes the leading space of a recipient without a name.
        if (!address.isEmpty())
            mailboxes.append((HeaderText(recipient.DisplayName) + " <" + address.toUtf8() + '>').trimmed());
    }
    return mailboxes.isEmpty() ? QByteArray() : name + ": " + mailboxes.join(",\r\n ") + "\r\n";
}

void WritePart(QIODevice& target, const QByteArray& headers, QIODevice& content) {
    WriteAll(target, headers + "Content-Transfer-Encoding: base64\r\n\r\n");
    while (!content.atEnd()) {
        const QByteArray line = content.read(BytesPerLine);
        // An empty read before the end would otherwise repeat forever.
        if (line.isEmpty())
            throw IOException(u"An attachment could not be read: "_s + content.errorString());
        WriteAll(target, line.toBase64() + "\r\n");
    }
}

void WriteBody(QIODevice& target, QString text) {
    // Joining the pairs first keeps an existing "\r\n" from becoming "\r\r\n".
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    WritePart(target, "Content-Type: text/plain; charset=UTF-8\r\n", *OpenMemoryStream(text.toUtf8()));
}

void WriteAttachment(QIODevice& target, const QString& path) {
    const auto file = OpenFileStream(path, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
    QByteArray type = QMimeDatabase().mimeTypeForFile(path).name().toLatin1();
    if (type.startsWith("message/") || type.startsWith("multipart/"))
        type = "application/octet-stream"; // Those two must not be sent in Base64.
    WritePart(target,
              "Content-Type: " + type + "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" +
                  QUrl::toPercentEncoding(QFileInfo(path).fileName()) + "\r\n",
              *file);
}

} // namespace

void MailRecipient::CheckAddress(const QString& address) {
    static const QRegularExpression breaksOut(uR"([\x00-\x1F<>])"_s);
    if (address.contains(breaksOut))
        throw ArgumentException(Format("'{}' is not a mail address.", address));
}

void MailDraft::WriteTo(QIODevice& target) const {
    // X-Unsent makes a mail application open the file for editing instead of as a received message.
    WriteAll(target, "X-Unsent: 1\r\nMIME-Version: 1.0\r\n" + RecipientsHeader("To", To) + RecipientsHeader("Cc", Cc) +
                         "Subject: " + HeaderText(Subject) + "\r\n");
    if (AttachmentPaths.isEmpty())
        return WriteBody(target, Body);

    // Base64 has no "-", so no line of encoded content can be taken for this boundary.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray delimiter = "\r\n--" + boundary;
    WriteAll(target, "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n" + delimiter + "\r\n");
    WriteBody(target, Body);
    for (const QString& path : AttachmentPaths) {
        WriteAll(target, delimiter + "\r\n");
        WriteAttachment(target, path);
    }
    // The two closing hyphens mark the end of the last part.
    WriteAll(target, delimiter + "--\r\n");
}

} // namespace Korvid

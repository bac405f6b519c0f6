/*
 * Builds the bytes of card traffic and answers commands from an ordered list of rules. Load reads
 * a file and gives its text to Parse, which fills in the settings and adds rules through On, as
 * code may do too. Answer searches from the front and takes the first match, so the order of the
 * rules matters.
 */
#include "support/smartcard/CardImage.h"

#include "framework/errors/Exception.h"

#include <QFile>

namespace Korvid::Testing {

QByteArray Hex(QStringView digits) {
    QString compact = digits.toString();
    compact.remove(u' ');
    return QByteArray::fromHex(compact.toLatin1());
}

QByteArray Tlv(uint32_t tag, const QByteArray& value) {
    QByteArray object;
    // Leading zero bytes are skipped, so 0x9F02 gives 9F 02; the test for shift 0 leaves tag 0 one
    // byte.
    for (int shift = 24; shift >= 0; shift -= 8)
        if (const auto byte = static_cast<char>((tag >> shift) & 0xFF); byte != 0 || !object.isEmpty() || shift == 0)
            object.append(byte);
    // 200 bytes give the length 81 C8, and 300 give 82 01 2C. Two length bytes reach up to 65535.
    const auto size = value.size();
    if (size < 0x80) {
        object.append(static_cast<char>(size));
    } else if (size < 0x100) {
        object.append('\x81').append(static_cast<char>(size));
    } else {
        object.append('\x82').append(static_cast<char>(size >> 8)).append(static_cast<char>(size & 0xFF));
    }
    return object.append(value);
}

CardImage CardImage::Parse(QStringView text) {
    CardImage image;
    for (QStringView line : text.split(u'\n')) {
        // Without a "#" the index is -1, and left then keeps the whole line. Trimming also removes
        // the carriage return of a CRLF file.
        line = line.left(line.indexOf(u'#')).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u"atr:")) {
            image.Atr = Hex(line.mid(4));
        } else if (line.startsWith(u"default:")) {
            image.DefaultAnswer = Hex(line.mid(8));
        } else if (const qsizetype arrow = line.indexOf(u"->"); arrow > 0) {
            QStringView command = line.left(arrow).trimmed();
            // "80 A8*" becomes the prefix 80 A8; a lone "*" leaves an empty prefix, which matches
            // any command.
            const bool prefix = command.endsWith(u'*');
            if (prefix)
                command.chop(1);
            image.On(Hex(command), Hex(line.mid(arrow + 2)), prefix);
        } else {
            throw FormatException(u"A card image line is neither a rule nor a setting: "_s + line.toString());
        }
    }
    return image;
}

CardImage CardImage::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(u"The card image cannot be read: "_s + path);
    return Parse(QString::fromUtf8(file.readAll()));
}

CardImage& CardImage::On(const QByteArray& command, const QByteArray& answer, bool prefix) {
    rules_.push_back({command, prefix, answer});
    return *this;
}

QByteArray CardImage::Answer(const QByteArray& command) const {
    // An exact rule must come before a broader prefix rule to be reached.
    for (const Rule& rule : rules_)
        if (rule.Prefix ? command.startsWith(rule.Command) : command == rule.Command)
            return rule.Answer;
    return DefaultAnswer;
}

} // namespace Korvid::Testing

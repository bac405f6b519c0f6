/*
 * Escapes text for URIs, reads it back and compares pages by their paths. Both encoders work byte
 * by byte on UTF-8, and both decoders share one routine whose flag turns on the form rules. Of the
 * decoders, only the form one reads '+' as a space, so a text from FormEncode or UrlPathEncode
 * needs UrlPathDecode to come back whole.
 */
#include "navigation/uris/NavigationUtils.h"

#include "navigation/uris/NavigationUri.h"

namespace Korvid::NavigationUtils {

namespace {

QString Percent(quint8 byte, bool upperCase) {
    // The padding matters because the decoder wants exactly two digits: byte 10 gives "%0a", not
    // "%a".
    QString digits = QString::number(byte, 16).rightJustified(2, u'0');
    return u'%' + (upperCase ? digits.toUpper() : digits);
}

/// Gives back what the escaping hides and a navigation URI wants to show: '=', ':', '"' and ','.
QString MakeReadable(QString text) {
    // The text must be escaped already. A literal "%3D" in the source has by then become "%253D",
    // which does not match, so it still decodes to "%3D". Case is ignored because the two encoders
    // write their digits differently.
    for (const auto& [character, escape] : {std::pair{u'=', u"%3D"}, {u':', u"%3A"}, {u'"', u"%22"}, {u',', u"%2C"}})
        text.replace(QStringView(escape).toString(), QChar(character), Qt::CaseInsensitive);
    return text;
}

int HexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

/// The value of `count` hexadecimal digits at `position`, or -1.
int HexAt(const QString& text, qsizetype position, int count) {
    // An escape cut off by the end of the text counts as malformed: the '%' of "%4" is then copied
    // like any other character.
    if (position + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = HexValue(text[position + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

/// Percent-decodes over UTF-8; a malformed escape stays as it is.
QString Decode(const QString& text, bool formEncoded) {
    if (text.isNull())
        return {};
    QString decoded;
    QByteArray bytes;
    // Escaped bytes are gathered and converted together, since one character may span several
    // escapes: "%c3%a9" is a single 'é', and neither byte means anything alone.
    const auto flush = [&] {
        decoded += QString::fromUtf8(bytes);
        bytes.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%') {
            if (const int byte = HexAt(text, i + 1, 2); byte >= 0) {
                bytes += char(byte);
                i += 2;
                continue;
            }
            if (formEncoded && i + 1 < text.size() && (text[i + 1] == u'u' || text[i + 1] == u'U')) {
                if (const int unit = HexAt(text, i + 2, 4); unit >= 0) {
                    // Bytes gathered so far stand before this unit in the text, so they must be
                    // written first.
                    flush();
                    // One UTF-16 unit is added at a time; a character outside the basic plane
                    // arrives as two such escapes whose halves end up side by side.
                    decoded += QChar(char16_t(unit));
                    i += 5;
                    continue;
                }
            }
        }
        flush();
        decoded += formEncoded && c == u'+' ? QChar(u' ') : c;
    }
    flush();
    return decoded;
}

} // namespace

QString FormEncode(const QString& text) {
    if (text.isNull())
        return {};
    QString encoded;
    for (const char byte : text.toUtf8()) {
        const auto c = quint8(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            QByteArrayView("-_.!*()").contains(char(c)))
            encoded += QChar(c);
        else if (c == ' ')
            encoded += u'+';
        else
            encoded += Percent(c, false);
    }
    return encoded;
}

QString UrlPathEncode(const QString& text) {
    return text.isNull() ? QString() : MakeReadable(FormEncode(text));
}

QString UrlPathDecode(const QString& text) {
    return Decode(text, true);
}

QString EscapeDataString(const QString& text) {
    QString escaped;
    for (const char byte : text.toUtf8()) {
        const auto c = quint8(byte);
        // A space becomes %20 and a plus %2B, so the result contains no literal '+' and the form
        // decoder reads it correctly too.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            QByteArrayView("-._~").contains(char(c)))
            escaped += QChar(c);
        else
            escaped += Percent(c, true);
    }
    return MakeReadable(escaped);
}

QString UnescapeDataString(const QString& text) {
    return Decode(text, false);
}

// Gives "Orders/12" for "/Orders/12/" and an empty text for a path of slashes alone. The escapes
// are not decoded, so paths that differ just in the case of their escape digits have different
// identities.
QString GetIdentity(const NavigationUri& uri) {
    QStringView path = uri.Parts().Path;
    while (path.startsWith(u'/'))
        path = path.sliced(1);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.toString();
}

bool HasSameIdentity(const NavigationUri* a, const NavigationUri* b) {
    // A null matches nothing, not even another null.
    return a && b && GetIdentity(*a) == GetIdentity(*b);
}

bool HasSameIdentity(const NavigationUri& a, const NavigationUri& b) {
    return HasSameIdentity(&a, &b);
}

} // namespace Korvid::NavigationUtils

/*
 * Splits an absolute URI at its delimiters and joins it again, holding the parts after the scheme
 * in escaped form. Each of them goes through one escaping routine, which can be run again on its
 * own result without changing it; that is why callers may hand over text that is partly or wholly
 * encoded. The delimiters between the parts are not stored but added back when the text is
 * written.
 */
#include "navigation/uris/UriText.h"

#include "framework/errors/Exception.h"

namespace Korvid {

namespace {

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

enum class Part { Path, QueryOrFragment };

bool MayStandLiterally(char16_t c, Part part) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    if (QStringView(u"-._~!$&'()*+,;=:@/").contains(c))
        return true;
    // In a path a literal '?' would start the query when the text is read again, so there it
    // becomes %3F. A '#' is escaped in either kind of part.
    return part == Part::QueryOrFragment && c == u'?';
}

/// Percent-encodes, with upper-case digits, what may not stand in the part; a '%' that starts an escape stays.
QString Escape(QStringView text, Part part) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Two hexadecimal digits must follow: "%41" is kept, while "50%" becomes "50%25" and "%zz"
        // becomes "%25zz".
        if (c == u'%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            escaped += c;
        } else if (c.unicode() < 0x80 && c != u'%' && MayStandLiterally(c.unicode(), part)) {
            escaped += c;
        } else {
            // A surrogate pair is encoded as one character.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QByteArray utf8 = text.mid(i, length).toUtf8();
            for (const char byte : utf8)
                escaped += u'%' + QString::number(quint8(byte), 16).toUpper().rightJustified(2, u'0');
            // The loop's own step covers one unit, so this adds the second half of a pair.
            i += length - 1;
        }
    }
    return escaped;
}

bool IsScheme(QStringView text) {
    if (text.isEmpty() || !text[0].isLetter() || text[0].unicode() >= 0x80)
        return false;
    // Qt counts letters and digits of other scripts too, hence the ASCII limit beside that test.
    return std::ranges::all_of(text, [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.');
    });
}

} // namespace

UriText UriText::Parse(const QString& text) {
    const qsizetype schemeEnd = text.indexOf(u"://");
    // Zero means that nothing stands before the "://", and a negative value that it is missing.
    if (schemeEnd <= 0 || !IsScheme(QStringView(text).first(schemeEnd)))
        throw FormatException(u"Invalid URI: '%1' is no absolute URI."_s.arg(text));
    UriText uri;
    uri.Scheme = text.first(schemeEnd).toLower();
    const qsizetype authorityStart = schemeEnd + 3;
    qsizetype position = authorityStart;
    while (position < text.size() && !QStringView(u"/?#").contains(text[position]))
        ++position;
    // Lower case makes hosts that differ only in case equal; the digits of escapes in the
    // authority are lowered with it.
    uri.Authority = Escape(QStringView(text).sliced(authorityStart, position - authorityStart), Part::Path).toLower();
    if (uri.Authority.isEmpty())
        throw FormatException(u"Invalid URI: '%1' names no host."_s.arg(text));

    const qsizetype fragmentStart = text.indexOf(u'#', position);
    const QStringView beforeFragment = QStringView(text).first(fragmentStart < 0 ? text.size() : fragmentStart);
    const qsizetype queryStart = beforeFragment.indexOf(u'?', position);
    uri.SetPath(
        beforeFragment.sliced(position, (queryStart < 0 ? beforeFragment.size() : queryStart) - position).toString());
    if (queryStart >= 0)
        uri.SetQuery(beforeFragment.sliced(queryStart + 1).toString());
    if (fragmentStart >= 0)
        uri.SetFragment(text.sliced(fragmentStart + 1));
    return uri;
}

void UriText::SetPath(const QString& path) {
    Path = Escape(path, Part::Path);
    // Without the slash, the path would run into the host when the URI is written. An empty path
    // becomes "/".
    if (!Path.startsWith(u'/'))
        Path.prepend(u'/');
}

void UriText::SetQuery(const QString& query) {
    Query = Escape(query, Part::QueryOrFragment);
}

void UriText::SetFragment(const QString& fragment) {
    Fragment = Escape(fragment, Part::QueryOrFragment);
}

QString UriText::ToString() const {
    QString text = Scheme + u"://"_s + Authority + Path;
    // A URI that ends in a bare '?' or '#' is written back without it, as an empty part counts as
    // none.
    if (!Query.isEmpty())
        text += u'?' + Query;
    if (!Fragment.isEmpty())
        text += u'#' + Fragment;
    return text;
}

} // namespace Korvid

/*
 * Joins base addresses, paths and parameters into addresses, with QUrl doing the parsing and
 * resolving. Both builders that take a base first demand that it is absolute, then resolve the
 * path and set the query from pieces joined by "&". They differ in escaping: GetUri only makes
 * legal what the caller has escaped, while GetUriWithQueryParams escapes raw names and values
 * itself.
 */
#include "foundation/uris/UriUtils.h"

#include "foundation/values/ValueExcerpt.h"

namespace Korvid::UriUtils {

namespace {

[[noreturn]] void ThrowInvalid(const QString& text) {
    throw FormatException(Excerpt(text) + u" is not a valid uri!"_s);
}

void RequireAbsolute(const QUrl& base) {
    if (!base.isValid() || base.isRelative())
        ThrowInvalid(base.toDisplayString());
}

/// An address that names its scheme's default port is the same place as one that leaves the port out.
int PortOf(const QUrl& uri) {
    const QString scheme = uri.scheme();
    if (scheme == u"https" || scheme == u"wss")
        return uri.port(443);
    if (scheme == u"http" || scheme == u"ws")
        return uri.port(80);
    // For other schemes an absent port is -1, so two addresses that both leave it out still
    // compare equal.
    return uri.port();
}

QString Escaped(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// One piece at a time, because a single stray "%" makes QUrl escape every "%" of the text that it is given.
QString MadeLegal(const QString& queryPiece) {
    QUrl holder;
    holder.setQuery(queryPiece);
    return holder.query(QUrl::FullyEncoded);
}

// Both "a+b=1" and "a%20b=1" give "a b". The "+" is replaced before decoding, or an escaped "%2B"
// would end up as a space too.
QString NameOfParameter(const QString& piece) {
    return QUrl::fromPercentEncoding(piece.section(u'=', 0, 0).replace(u'+', u' ').toUtf8());
}

// The new pair takes the place of the first piece of that name and later ones vanish: setting a to
// 9 in a=1, b=2, a=3 leaves a=9, b=2. Without a match the position is the list's size, so the pair
// goes to the end.
void SetParameter(QStringList& pieces, const QString& name, const QString& value) {
    const auto hasName = [&](const QString& piece) { return NameOfParameter(piece) == name; };
    const qsizetype position = std::ranges::find_if(pieces, hasName) - pieces.begin();
    pieces.removeIf(hasName);
    pieces.insert(position, Escaped(name) + u'=' + Escaped(value));
}

} // namespace

QUrl GetUri(const QUrl& base, const QString& path, const QueryParameters& parameters) {
    RequireAbsolute(base);
    QUrl folder = base;
    // Resolving drops whatever follows the last "/" of the base: "/api" with "users" would give
    // "/users" instead of "/api/users".
    if (const QString basePath = base.path(QUrl::FullyEncoded); !basePath.endsWith(u'/'))
        folder.setPath(basePath + u'/', QUrl::TolerantMode);

    QUrl uri = path.isEmpty() ? folder : folder.resolved(GetRelative(path));
    QStringList pieces;
    for (const auto& [name, value] : parameters)
        pieces.append(MadeLegal(name + u'=' + value));
    // Without parameters, a query that came with the path stays.
    if (!pieces.isEmpty())
        uri.setQuery(pieces.join(u'&'));
    return uri;
}

QUrl GetUriWithQueryParams(const QUrl& base, const QString& path, const QueryParameters& parameters) {
    RequireAbsolute(base);
    QUrl uri = path.isEmpty() ? base : base.resolved(GetRelativeOrAbsoluteHttpUri(path));
    // Split in encoded form, so that an escaped "&" inside a value does not cut it in two.
    QStringList pieces = uri.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
    for (const auto& [name, value] : parameters)
        SetParameter(pieces, name, value);
    if (!pieces.isEmpty())
        uri.setQuery(pieces.join(u'&'));
    return uri;
}

QString AppendQueryParameterToUri(const QString& uri, const QueryParameters& parameters) {
    // Behind a fragment the parameters would never reach the server.
    const qsizetype fragment = uri.contains(u'#') ? uri.indexOf(u'#') : uri.size();
    QString text = uri.first(fragment);
    // The first parameter brings the "?" if there is none yet, and later ones then find it: "/a"
    // becomes "/a?x=1&y=2".
    for (const auto& [name, value] : parameters)
        text += QChar(text.contains(u'?') ? u'&' : u'?') + name + u'=' + Escaped(value);
    return text + uri.sliced(fragment);
}

QUrl GetRelative(const QString& text) {
    const QUrl uri(text);
    if (!uri.isValid() || !uri.isRelative())
        ThrowInvalid(text);
    return uri;
}

QUrl GetRelativeOrAbsoluteHttpUri(const QString& text) {
    const QUrl uri(text);
    if (!uri.isValid() || uri.isLocalFile())
        ThrowInvalid(text);
    return uri;
}

bool IsSameEndpoint(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && PortOf(a) == PortOf(b) &&
           a.path(QUrl::FullyDecoded) == b.path(QUrl::FullyDecoded);
}

bool HaveOneOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && PortOf(a) == PortOf(b);
}

} // namespace Korvid::UriUtils

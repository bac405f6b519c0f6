#pragma once

#include <QString>

namespace Korvid {

class NavigationUri;

/// The escapes of navigation URIs, and their identity. Any thread.
namespace NavigationUtils {

/// Form encoding over UTF-8 (space as '+', escapes in lower case) that leaves '=', ':', '"' and ',' readable. A null
/// text stays null.
QString UrlPathEncode(const QString& text);
/// Form decoding over UTF-8, '%uXXXX' included. A null text stays null.
QString UrlPathDecode(const QString& text);

/// Escapes all but the unreserved characters of RFC 3986, with upper-case digits, and then leaves '=', ':', '"' and ','
/// readable.
QString EscapeDataString(const QString& text);
QString UnescapeDataString(const QString& text);

/// Form encoding as UrlPathEncode does it, without making anything readable again.
QString FormEncode(const QString& text);

/// The escaped path without its outer slashes: what tells one page from another, whatever its query and fragment.
QString GetIdentity(const NavigationUri& uri);
bool HasSameIdentity(const NavigationUri* a, const NavigationUri* b);
bool HasSameIdentity(const NavigationUri& a, const NavigationUri& b);

} // namespace NavigationUtils

} // namespace Korvid

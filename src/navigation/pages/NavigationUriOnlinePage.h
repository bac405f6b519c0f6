#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

#include <QUrl>

namespace Korvid {

/// The targets of in-app web pages: the address as the one segment, and the title as a parameter. Any thread.
namespace NavigationUriOnlinePage {

NavigationUriBuilder& SetUri(NavigationUriBuilder& builder, const QUrl& address);
/// Throws ArgumentException without a segment and FormatException for one that is no web address.
QUrl GetUri(const NavigationUri& uri);

/// Replaces all parameters.
NavigationUriBuilder& SetTitle(NavigationUriBuilder& builder, const QString& title);
/// Empty unless the title is a text.
QString GetTitle(const NavigationUri& uri);

} // namespace NavigationUriOnlinePage

} // namespace Korvid

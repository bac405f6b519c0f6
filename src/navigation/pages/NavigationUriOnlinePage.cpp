#include "navigation/pages/NavigationUriOnlinePage.h"

#include "foundation/uris/UriUtils.h"

namespace Korvid::NavigationUriOnlinePage {

NavigationUriBuilder& SetUri(NavigationUriBuilder& builder, const QUrl& address) {
    return builder.SetActionSpecificPath({address.toString(QUrl::FullyEncoded)});
}

QUrl GetUri(const NavigationUri& uri) {
    if (uri.ActionSpecificPath().isEmpty())
        throw ArgumentException(u"The online page's target names no address."_s);
    return UriUtils::GetRelativeOrAbsoluteHttpUri(uri.ActionSpecificPath().first());
}

NavigationUriBuilder& SetTitle(NavigationUriBuilder& builder, const QString& title) {
    return builder.SetActionSpecificParameters({{u"title"_s, title}});
}

QString GetTitle(const NavigationUri& uri) {
    return uri.ActionSpecificParameters()[u"title"].StringOr();
}

} // namespace Korvid::NavigationUriOnlinePage

/*
 * Writes the viewer's uid and title into a navigation target and reads them back, so both
 * directions must agree on the first segment and the "title" key.
 */
#include "screens/attachment_viewer/NavigationUriViewer.h"

namespace Korvid::NavigationUriViewer {

NavigationUriBuilder& SetAttachmentUid(NavigationUriBuilder& builder, const QString& uid) {
    return builder.SetActionSpecificPath({uid});
}

QString GetAttachmentUid(const NavigationUri& uri) {
    const QStringList path = uri.ActionSpecificPath();
    // QStringList::first() needs a non-empty list, hence the check.
    return path.isEmpty() ? QString() : path.first();
}

NavigationUriBuilder& SetTitle(NavigationUriBuilder& builder, const QString& title) {
    return builder.SetActionSpecificParameters({{u"title"_s, title}});
}

QString GetTitle(const NavigationUri& uri) {
    return uri.ActionSpecificParameters()[u"title"].StringOr();
}

} // namespace Korvid::NavigationUriViewer

#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

namespace Korvid {

/// The targets of the attachment viewer: the attachment's uid as the one segment, and the title as a parameter. Any
/// thread.
namespace NavigationUriViewer {

NavigationUriBuilder& SetAttachmentUid(NavigationUriBuilder& builder, const QString& uid);
/// Empty without a segment.
QString GetAttachmentUid(const NavigationUri& uri);

/// Replaces all parameters.
NavigationUriBuilder& SetTitle(NavigationUriBuilder& builder, const QString& title);
/// Empty unless the title is a text.
QString GetTitle(const NavigationUri& uri);

} // namespace NavigationUriViewer

} // namespace Korvid

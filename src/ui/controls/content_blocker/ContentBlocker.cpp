/*
 * Ties ContentBlocker to the view that draws it, by name.
 */
#include "ui/controls/content_blocker/ContentBlocker.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ContentBlocker, "Tambrel.Controls", "ContentBlockerView");

} // namespace Korvid

/*
 * Registers the view that draws the full-screen page stack under its type.
 */
#include "ui/shell/containers/master/PageContainerFullScreen.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PageContainerFullScreen, "Tambrel.Shell", "PageContainerView");

} // namespace Korvid

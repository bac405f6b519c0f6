/*
 * Ties OverlayPage to OverlayPageView, its view in the module Tambrel.Shell.
 */
#include "ui/shell/spine/OverlayPage.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(OverlayPage, "Tambrel.Shell", "OverlayPageView");

} // namespace Korvid

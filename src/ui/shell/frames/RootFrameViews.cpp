/*
 * Ties each of the two root frame classes to the name of its view.
 */
#include "ui/shell/spine/RootFrameLarge.h"
#include "ui/shell/spine/RootFrameMobile.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(RootFrameLarge, "Tambrel.Shell", "RootFrameLargeView");
REGISTER_VIEW(RootFrameMobile, "Tambrel.Shell", "RootFrameMobileView");

} // namespace Korvid

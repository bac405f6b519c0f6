/*
 * Registers the popup's view-model type with its view `SendingPopupView`.
 */
#include "screens/diagnostic_report/SendingPopup.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SendingPopup, "Tambrel.Screens", "SendingPopupView");

} // namespace Korvid

/*
 * Registers the simple footer's view-model under the name of its view.
 */
#include "ui/pages/footers/simple/SimpleFooterViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SimpleFooterViewModel, "Tambrel.Pages", "SimpleFooter");

} // namespace Korvid

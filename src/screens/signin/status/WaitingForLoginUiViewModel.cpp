#include "screens/signin/status/WaitingForLoginUiViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(WaitingForLoginUiViewModel, "Tambrel.Screens", "WaitingForLoginUi");

} // namespace Korvid

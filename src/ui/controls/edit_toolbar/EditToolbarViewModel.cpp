/*
 * Ties the edit toolbar's view model to its view, by name.
 */
#include "ui/controls/edit_toolbar/EditToolbarViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(EditToolbarViewModel, "Tambrel.Controls", "EditToolbar");

} // namespace Korvid

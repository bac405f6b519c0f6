/*
 * Swaps in the new snackbar and then hides the one it replaced, which ends that one's display.
 */
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {

void SnackbarContainer::PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) {
    const auto replaced = Current();
    if (!SetCurrent(std::move(snackbar)) || !replaced)
        return;
    replaced->HideMessage();
}

} // namespace Korvid

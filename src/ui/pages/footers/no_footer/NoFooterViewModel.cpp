/*
 * Registers the empty footer's view and creates the process-wide instance, with its own model, on
 * the first call to Instance.
 */
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"

#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(NoFooterViewModel, "Tambrel.Pages", "NoFooter");

const std::shared_ptr<NoFooterViewModel>& NoFooterViewModel::Instance() {
    static const std::shared_ptr<NoFooterViewModel> instance = Make<NoFooterViewModel>(Make<NoFooterModel>());
    return instance;
}

} // namespace Korvid

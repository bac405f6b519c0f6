#include "ui/pages/footers/no_footer/NoFooterViewModel.h"

#include "ui/pages/footers/no_footer/NoFooterModel.h"

namespace Korvid {

const std::shared_ptr<NoFooterViewModel>& NoFooterViewModel::Instance() {
    static const std::shared_ptr<NoFooterViewModel> instance = Make<NoFooterViewModel>(Make<NoFooterModel>());
    return instance;
}

} // namespace Korvid

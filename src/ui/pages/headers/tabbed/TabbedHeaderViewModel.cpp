#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"

namespace Korvid {

TabbedHeaderViewModel::TabbedHeaderViewModel(std::shared_ptr<ITabbedHeaderModel> model)
    : HeaderViewModelBase(model), model_(std::move(model)) {}

} // namespace Korvid

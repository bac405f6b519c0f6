#include "ui/pages/headers/simple/SimpleHeaderViewModel.h"

namespace Korvid {

SimpleHeaderViewModel::SimpleHeaderViewModel(std::shared_ptr<ISimpleHeaderModel> model)
    : TabbedHeaderViewModel(model), model_(std::move(model)) {}

} // namespace Korvid

/*
 * Keeps the remark model from which the line's displayed values derive.
 */
#include "ui/elements/overview/OverviewRemarkViewModel.h"

namespace Korvid {

OverviewRemarkViewModel::OverviewRemarkViewModel(std::shared_ptr<OverviewRemarkModel> model)
    : model_(std::move(model)) {}

} // namespace Korvid

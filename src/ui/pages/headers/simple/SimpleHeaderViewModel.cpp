/*
 * Pairs the simple header with its view and gives one model to the base, for colours and tabs, and
 * to itself, for title and button.
 */
#include "ui/pages/headers/simple/SimpleHeaderViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(SimpleHeaderViewModel, "Tambrel.Pages", "SimpleHeaderView");

SimpleHeaderViewModel::SimpleHeaderViewModel(std::shared_ptr<ISimpleHeaderModel> model)
    : TabbedHeaderViewModel(model), model_(std::move(model)) {}

} // namespace Korvid

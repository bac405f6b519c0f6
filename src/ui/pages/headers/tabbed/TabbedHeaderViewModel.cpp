/*
 * Passes the tab strip's reads and writes on to the page, which holds the tabs and the selection.
 * Each call asks the model for the page again: once it is gone, the list is empty, the index is 0
 * and a selection is ignored.
 */
#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"

#include "ui/pages/frame/IBasePageModel.h"

namespace Korvid {

TabbedHeaderViewModel::TabbedHeaderViewModel(std::shared_ptr<ITabbedHeaderModel> model)
    : HeaderViewModelBase(model), model_(std::move(model)) {}

ObjectList<ITabModel> TabbedHeaderViewModel::TabsOfPage() const {
    const auto page = model_->Page();
    return page ? page->Tabs() : ObjectList<ITabModel>();
}

int TabbedHeaderViewModel::SelectedTabIndexOfPage() const {
    const auto page = model_->Page();
    return page ? page->SelectedTabIndex() : 0;
}

void TabbedHeaderViewModel::SelectTab(int index) {
    if (const auto page = model_->Page())
        page->SetSelectedTabIndex(index);
}

} // namespace Korvid

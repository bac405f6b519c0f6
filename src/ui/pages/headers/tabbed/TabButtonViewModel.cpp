/*
 * Ties one tab to the header that shows it, without keeping that header alive.
 */
#include "ui/pages/headers/tabbed/TabButtonViewModel.h"

#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"

namespace Korvid {

// The id is read from tab_, not from the parameter, which is already moved from; tab_ must stay
// declared before id_.
TabButtonViewModel::TabButtonViewModel(std::shared_ptr<ITabModel> tab, TabbedHeaderViewModel* header)
    : tab_(std::move(tab)), header_(header), id_(u"tab:"_s + tab_->Id()) {}

TabbedHeaderViewModel* TabButtonViewModel::Header() const {
    return static_cast<TabbedHeaderViewModel*>(header_.get());
}

} // namespace Korvid

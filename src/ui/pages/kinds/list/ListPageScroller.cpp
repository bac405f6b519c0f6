#include "ui/pages/kinds/list/ListPageScroller.h"

#include "ui/pages/frame/views/BasePage.h"

namespace Korvid {

void ListPageScroller::backToStart() {
    if (!page_)
        return;
    Detach(page_->ScrollToAsync(false, 0));
    page_->ResetToInitial();
}

} // namespace Korvid

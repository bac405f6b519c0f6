/*
 * Starts scrolling the page to its top and resets it without awaiting the scroll.
 */
#include "ui/pages/kinds/list/ListPageScroller.h"

#include "ui/pages/frame/views/BasePage.h"

namespace Korvid {

void ListPageScroller::BackToStartImpl(bool animated, int count) {
    thread_.Check();
    if (!page_)
        return;
    Detach(page_->ScrollToAsync(animated, 0));
    // Zero is passed on as a count.
    page_->ResetToInitial(count < 0 ? std::nullopt : std::optional(count));
}

} // namespace Korvid

/*
 * Holds the full-screen page stack as its fading content and ties its own visibility to pushing
 * and popping. Init swaps in an empty stack; since Stack takes the newest content, later pushes go
 * there while the old one still fades out.
 */
#include "ui/shell/containers/master/PageContainerMasterFullScreen.h"

#include <algorithm>

namespace Korvid {

PageContainerMasterFullScreen::PageContainerMasterFullScreen() {
    Init();
}

void PageContainerMasterFullScreen::Init() {
    SetIsVisible(false);
    SetNewContent(Make<PageContainerFullScreen>());
}

// The cast is unchecked, so each content set here must be a PageContainerFullScreen, as Init makes
// it.
std::shared_ptr<PageContainerFullScreen> PageContainerMasterFullScreen::Stack() const {
    return std::static_pointer_cast<PageContainerFullScreen>(Content());
}

bool PageContainerMasterFullScreen::HasPageAtRest() const {
    const std::shared_ptr<PageContainerFullScreen> stack = Stack();
    return stack && std::ranges::any_of(stack->ChildPages(),
                                        [](const std::shared_ptr<ShellPage>& page) { return page->IsAtRest(); });
}

int PageContainerMasterFullScreen::PageCount() const {
    return static_cast<int>(Stack()->StandingPages().size());
}

Task<> PageContainerMasterFullScreen::ClosePagesAsync() {
    return Stack()->DisposePageContainerAsync();
}

Task<> PageContainerMasterFullScreen::PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                                    PagesPlaced placed) {
    SetIsVisible(true);
    co_await Stack()->PushPageAsync(std::move(page), numberOfPagesToReplace, std::move(placed));
}

Task<> PageContainerMasterFullScreen::PopPageAsync(bool doNotifyShown, PagesPlaced placed) {
    const std::shared_ptr<PageContainerFullScreen> container = Stack();
    // The pop ends with the page's transition, so the container is hidden only after the page has
    // moved out.
    co_await container->PopPageAsync(doNotifyShown, std::move(placed));
    // Unless a page has come meanwhile.
    if (!container->CurrentPage())
        SetIsVisible(false);
}

} // namespace Korvid

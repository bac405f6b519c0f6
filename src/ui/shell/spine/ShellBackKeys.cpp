#include "ui/shell/spine/ShellBackKeys.h"

#include "foundation/services/Service.h"
#include "ui/shell/containers/stack/ShellPage.h"
#include "ui/shell/spine/IMainView.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

bool ShellBackKeys::HandleBackButtonPress() {
    return Service::NavigationHelper.IsSet() && Service::NavigationHelper->HandleBackButtonPress();
}

Task<bool> ShellBackKeys::MayLeaveCurrentViewAsync() {
    // A modal page that let the key pass has no guard of its own; the pages under it keep theirs for their turn.
    if (Service::NavigationHelper.IsSet() && Service::NavigationHelper->CurrentPage())
        co_return true;
    const std::shared_ptr<IMainView> frame = frame_.lock();
    const std::shared_ptr<ShellPage> page = frame ? frame->CurrentPage() : nullptr;
    if (!page || !page->Context())
        co_return true;
    // The context stays with the copy, should the page go while its guard asks.
    const std::shared_ptr<PageContext> context = page->Context();
    co_return co_await context->MayCloseAsync();
}

} // namespace Korvid

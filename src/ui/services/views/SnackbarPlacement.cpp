#include "ui/services/views/SnackbarPlacement.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "navigation/INavigationManager.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/NavigationStackEntry.h"
#include "ui/controls/snackbar/ISnackbarContainerView.h"
#include "ui/controls/snackbar/SnackbarViewModel.h"

namespace Korvid {
namespace {

ISnackbarContainerView* ContainerOf(const std::shared_ptr<ObservableObject>& view) {
    auto* container = dynamic_cast<ISnackbarContainerView*>(view.get());
    return container && container->HasSnackbarRoom() ? container : nullptr;
}

/// A page's own content has the room, or else the view around it.
ISnackbarContainerView* ContainerOf(const std::shared_ptr<NavigationStackEntry>& entry) {
    if (!entry)
        return nullptr;
    const std::shared_ptr<INavigationView> view = entry->View();
    if (!view)
        return nullptr;
    if (ISnackbarContainerView* content = ContainerOf(view->Content()))
        return content;
    return ContainerOf(view->GetView());
}

} // namespace

Task<> ShowSnackbarOnPagesAsync(std::shared_ptr<ObservableObject> modalPage,
                                std::shared_ptr<INavigationManager> navigation, QString message, bool smallSize,
                                std::shared_ptr<TextButtonModel> action) {
    ISnackbarContainerView* container = ContainerOf(modalPage);
    if (!container && navigation)
        container = ContainerOf(navigation->GetCurrentNavigationStackEntry());
    if (!container) {
        Log::LogWarn("No page has room for the snackbar '{}'", Excerpt(message));
        co_return;
    }

    auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    container->PrepareSnackbar(snackbar);
    if (navigation) {
        for (const auto& entry : navigation->GetNavigationStackEntries()) {
            if (ISnackbarContainerView* under = ContainerOf(entry); under && under != container)
                under->PrepareSnackbar(snackbar);
        }
    }
    const Task<> display = action ? snackbar->ShowMessageAsync(std::move(message), std::move(action))
                                  : snackbar->ShowMessageAsync(std::move(message), smallSize);
    // The snackbar's own model ends the display, and the page holds the snackbar: a wait that held either would keep a
    // page that closes before the message leaves, and itself with it, for ever. The page's end ends the display.
    modalPage.reset();
    snackbar.reset();
    co_await display;
}

} // namespace Korvid

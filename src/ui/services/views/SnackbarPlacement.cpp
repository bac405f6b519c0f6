#include "ui/services/views/SnackbarPlacement.h"

#include "ui/controls/snackbar/ISnackbarContainerView.h"
#include "ui/controls/snackbar/SnackbarViewModel.h"

namespace Korvid {
namespace {

ISnackbarContainerView* ContainerOf(const std::shared_ptr<ObservableObject>& page) {
    return dynamic_cast<ISnackbarContainerView*>(page.get());
}

} // namespace

Task<> ShowSnackbarOnPagesAsync(std::shared_ptr<ObservableObject> modalPage, NavigationPages pages, QString message,
                                bool smallSize, std::shared_ptr<TextButtonModel> action) {
    ISnackbarContainerView* container = ContainerOf(modalPage);
    if (!container)
        container = ContainerOf(pages.Current);
    if (!container)
        co_return;

    const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    container->PrepareSnackbar(snackbar);
    for (const auto& page : pages.All) {
        if (ISnackbarContainerView* under = ContainerOf(page); under && under != container)
            under->PrepareSnackbar(snackbar);
    }
    if (action)
        co_await snackbar->ShowMessageAsync(std::move(message), std::move(action));
    else
        co_await snackbar->ShowMessageAsync(std::move(message), smallSize);
}

} // namespace Korvid

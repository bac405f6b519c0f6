/*
 * Offers the showcase as a menu entry and opens its page on request. Register puts the view-model,
 * the view and this provider into the repository, from which ShowDialogAsync later resolves the
 * first two. The provider is its own single menu item, so it has to be owned by a shared pointer.
 */
#include "screens/showcase/NativeDemoProvider.h"

#include "foundation/services/Service.h"
#include "framework/components/ComponentContainer.h"
#include "framework/components/ComponentRepository.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "screens/showcase/NativeDemoView.h"
#include "screens/showcase/NativeDemoViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

void NativeDemoProvider::Register(ComponentRepository& repository, bool isListed) {
    repository.AddComponent<NativeDemoViewModel, INativeDemoViewModel>();
    repository.AddComponent<NativeDemoView, INativeDemoView>();
    // Unlisted, it is registered without the menu interface.
    if (isListed)
        repository.AddComponent<NativeDemoProvider, IMainMenuProvider>();
    else
        repository.AddComponent<NativeDemoProvider>();
}

QList<std::shared_ptr<IMainMenuItem>> NativeDemoProvider::MenuItems() const {
    // In a const method shared_from_this gives a pointer to const, which the cast undoes for the
    // list.
    return {std::const_pointer_cast<NativeDemoProvider>(shared_from_this())};
}

QString NativeDemoProvider::Icon() const {
    return Icon::Bookmark;
}

Task<> NativeDemoProvider::ShowDialogAsync() {
    thread_.Check();
    // Keeps the provider alive across the awaits below, even if its other owners let go meanwhile.
    const auto self = shared_from_this();
    // The page keeps its view and view-model; the container goes when the opening ends, also when it fails.
    ComponentContainer container(repository_);
    const auto viewModel = container.ResolveInstance<INativeDemoViewModel>();
    // The plain pointer stays valid in the lambda, as the container lives in this coroutine until
    // the awaited call is over.
    ComponentContainer* const resolver = &container;
    const auto view = co_await Service::ViewServices->RunOnUiThreadAsync(
        [resolver] { return resolver->ResolveInstance<INativeDemoView>(); });
    // The view gets its samples before the navigation is asked to show it.
    view->SetModel(viewModel);
    co_await Service::Navigation->NavigateToAsync(NativePageNavigationUri::Create(view));
}

} // namespace Korvid

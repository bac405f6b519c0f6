/*
 * Chooses the view-model class for a footer model and ties a floating action button to the model's
 * context actions. GetOrCreateObject asks a cache shared by the whole process, which calls
 * CreateObject for a model it holds no view-model for. CreateObject tests the model's interfaces
 * in turn, and whichever class it makes runs the base constructor here, where the button is set
 * up.
 */
#include "ui/pages/footers/base/BaseFooterViewModel.h"

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/caching/ObjectCache.h"
#include "framework/observables/Observe.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterViewModel.h"
#include "ui/pages/footers/action_small/ActionFooterSmallViewModel.h"
#include "ui/pages/footers/navigation/NavigationFooterViewModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterViewModel.h"
#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"
#include "ui/pages/segments/infobar/InfoListViewModel.h"

namespace Korvid {

BaseFooterViewModel::BaseFooterViewModel(std::shared_ptr<IBaseFooterModel> model) : model_(std::move(model)) {
    // IsSet comes first because the second test dereferences the service. On this early return
    // floatingActionButton_ stays null, and the footer has no such button.
    if (!Service::ApplicationConfiguration.IsSet() ||
        !Service::ApplicationConfiguration->IsFloatingActionButtonEnabled())
        return;
    // The floating action button follows the context actions that the page hands its footer.
    auto button = Make<Korvid::FloatingActionButtonViewModel>();
    // Both lambdas hold shared pointers and not `this`, so neither depends on the view-model's
    // address.
    subscriptions_ +=
        Follow([model = model_] { return model->ContextActionModel(); },
               [button](const std::shared_ptr<IContextActionsModel>& actions) { button->Update(actions); });
    floatingActionButton_ = std::move(button);
}

std::shared_ptr<BaseFooterViewModel>
BaseFooterViewModel::GetOrCreateObject(const std::shared_ptr<IBaseFooterModel>& model) {
    using Key = WeakObjectCacheKey<IBaseFooterModel>;
    // The key refers to the model weakly, so an entry here does not keep a footer model alive.
    static ObjectCache<Key, BaseFooterViewModel> cache(
        [](const Key& key) { return CreateObject(std::get<0>(key.Params())); });
    return cache.GetObject(Key(model));
}

std::shared_ptr<BaseFooterViewModel> BaseFooterViewModel::CreateObject(const std::shared_ptr<IBaseFooterModel>& model) {
    // The first cast that succeeds decides: a model that implements several of these interfaces
    // gets the view-model of the earliest one tested.
    if (auto small = std::dynamic_pointer_cast<IActionFooterSmallModel>(model))
        return Make<ActionFooterSmallViewModel>(std::move(small));
    if (auto actionMenu = std::dynamic_pointer_cast<IActionMenuPageFooterModel>(model))
        return Make<ActionMenuPageFooterViewModel>(std::move(actionMenu));
    if (auto navigation = std::dynamic_pointer_cast<INavigationFooterModel>(model))
        return Make<NavigationFooterViewModel>(std::move(navigation));
    if (auto simple = std::dynamic_pointer_cast<ISimpleFooterModel>(model))
        return Make<SimpleFooterViewModel>(std::move(simple));
    // The cast only tests the kind; the view-model takes the model as its base interface.
    if (dynamic_cast<INoFooterModel*>(model.get()))
        return Make<NoFooterViewModel>(model);
    throw ArgumentException(u"unknown footer type"_s);
}

std::shared_ptr<ObservableObject> BaseFooterViewModel::CreateInfoBarViewModel() {
    return InfoBarFactory::GetInfoBarViewModel(model_->InfoBarModel());
}

} // namespace Korvid

/*
 * Supplies the overview shown inside a menu and the task behind its "Open" button. The task holds
 * the model and the slot's id itself, so it does not need this view model when it runs.
 */
#include "ui/elements/overview/OverviewMenuViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(OverviewMenuViewModel, "Tambrel.Elements", "OverviewElementView");

OverviewMenuViewModel::OverviewMenuViewModel(std::shared_ptr<ICustomElementModel> slot,
                                             std::shared_ptr<OverviewElementModel> model)
    : OverviewViewModelBase(std::move(slot), std::move(model)) {}

MenuAction OverviewMenuViewModel::ActionButtonTask() const {
    // The line names the element as the script does, by the id of its slot.
    return [model = Model(), id = Slot()->Id()](MenuAnchor) -> Task<> {
        // Link and action are looked up when the button is pressed, so an update made after the
        // task was created still counts. The link is tried first.
        if (const auto target = model->ActionUri())
            return Service::Navigation->NavigateToAsync(*target);
        if (const auto action = model->ActionAsync()) {
            action->Execute({});
            return {};
        }
        Log::LogError("Element '{}' has neither Uri or action defined. 'Open' button did nothing.", id);
        return {};
    };
}

} // namespace Korvid

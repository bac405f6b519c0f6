/*
 * Handles a tap on an element's card: it follows the model's link if there is one, otherwise runs
 * its command, and reports whether the tap was used.
 */
#include "ui/elements/base/ElementViewModelBase.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "ui/elements/base/IElementOwnerPage.h"

namespace Korvid {

ElementViewModelBase::ElementViewModelBase(std::shared_ptr<ICustomElementModel> slot,
                                           std::shared_ptr<ElementModelBase> model)
    : slot_(std::move(slot)), model_(std::move(model)) {}

bool ElementViewModelBase::TapImpl(QObject* sender, QObject* owner) {
    if (!IsTappableAsCard())
        return false;
    if (const auto uri = model_->ActionUri()) {
        // An owner that is null or no element page gives no origin, and the navigation then starts
        // without one.
        const auto* page = dynamic_cast<const IElementOwnerPage*>(owner);
        const std::optional<NavigationUri> origin = page ? page->OwnerNavigationUri() : std::nullopt;
        Detach(origin ? Service::Navigation->NavigateToAsync(*origin, *uri)
                      : Service::Navigation->NavigateToAsync(*uri));
        return true;
    }
    const auto command = model_->ActionAsync();
    // A command that cannot run now leaves the tap unhandled, just as a missing one does.
    if (!command || !command->CanExecute(QVariant::fromValue(sender)))
        return false;
    command->Execute(QVariant::fromValue(sender));
    return true;
}

} // namespace Korvid

#include "ui/elements/footer/ElementWithFooterViewModel.h"

#include "foundation/services/Service.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"

namespace Korvid {

std::shared_ptr<ObservableObject> ElementWithFooterViewModel::ViewModelOf(const std::shared_ptr<IFooterModel>& footer) {
    // Only a footer needs the factory, which start-up sets.
    return footer ? Service::UiElementFooterFactory->GetViewModel(footer) : nullptr;
}

} // namespace Korvid

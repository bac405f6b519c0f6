#include "ui/elements/item/BaseItemElementViewModel.h"

#include "foundation/services/Service.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"

namespace Korvid {

QString BaseItemElementViewModel::QuantityAndUnitOf(const QString& quantity, const QString& unit) {
    if (quantity.trimmed().isEmpty())
        return {};
    return unit.isEmpty() ? quantity : quantity + u' ' + unit;
}

std::shared_ptr<ObservableObject>
BaseItemElementViewModel::FooterViewModelOf(const std::shared_ptr<IFooterModel>& footer) {
    return footer ? Service::UiElementFooterFactory->GetViewModel(footer) : nullptr;
}

} // namespace Korvid

#pragma once

#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/elements/property_list/PropertyTableElementModel.h"

namespace Korvid {

/// Shows a property table with the property list's view, which lays the rows out as their model says.
class PropertyTableElementViewModel : public ElementWithPropertiesViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PropertyTableElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                  std::shared_ptr<PropertyTableElementModel> model)
        : ElementWithPropertiesViewModel(std::move(slot), std::move(model)) {}
};

} // namespace Korvid

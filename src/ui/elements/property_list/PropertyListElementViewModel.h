/*
 * Gives the property list its own QML type over the shared properties view-model. It adds no
 * state: the constructor only narrows the accepted model to PropertyListElementModel and passes
 * both pointers on.
 */
#pragma once

#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/elements/property_list/PropertyListElementModel.h"

namespace Korvid {

/// Shows a property list with `PropertyListElementView`.
class PropertyListElementViewModel : public ElementWithPropertiesViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PropertyListElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<PropertyListElementModel> model)
        : ElementWithPropertiesViewModel(std::move(slot), std::move(model)) {}
};

} // namespace Korvid

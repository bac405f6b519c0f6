/*
 * Keeps an element's footer model in step with its `footer` prop by way of the footer factory.
 */
#include "ui/elements/footer/ElementWithFooterModelBase.h"

#include "foundation/services/Service.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"

namespace Korvid {

void ElementWithFooterModelBase::UpdateFooter(const IJsObject& props) {
    const JsObjectPtr footer = props.Get<JsObjectPtr>("footer");
    if (!footer) {
        SetFooterModel(nullptr);
        return;
    }
    // The null default marks a missing `type`; an empty one still goes to the factory.
    const auto type = footer->GetOr("type", QString());
    if (type.isNull())
        return;
    SetFooterModel(Service::UiElementFooterFactory->CreateOrUpdate(FooterModel(), type, *footer));
}

} // namespace Korvid

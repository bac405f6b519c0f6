/*
 * Updates rows and footer within one ChangeBatch, handing the base "list" and "medium" as type and
 * style.
 */
#include "ui/elements/property_list/PropertyListElementModel.h"

#include "framework/observables/ChangeBatch.h"

namespace Korvid {

void PropertyListElementModel::Update(const IJsObject& props, const IJsObject&) {
    const ChangeBatch batch;
    UpdateElementWithProperties(props, {.Type = u"list"_s, .ListStyle = u"medium"_s});
    UpdateFooter(props);
}

} // namespace Korvid

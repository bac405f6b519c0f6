#include "ui/elements/property_list/PropertyTableElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

void PropertyTableElementModel::Update(const IJsObject& props, const IJsObject&) {
    const std::optional<NavigationUri> target =
        NavigationUri::WrapOption(props.GetOr("actionUri", QString()), u"actionUri"_s);
    const bool compact = props.GetOr("compact", false);
    const ChangeBatch batch;
    SetActionUri(target);
    UpdateElementWithProperties(props, {.Type = compact ? u"tableInline"_s : u"tableList"_s, .ListStyle = u"medium"_s});
    // A target leaves the card nothing to run, so that the script's function is never called.
    if (target)
        SetActionAsync(nullptr);
    UpdateFooter(props);
}

} // namespace Korvid

/*
 * Reads a suggested item's props and applies them, quantity and tap target first, then the shared
 * keys at the caption size.
 */
#include "ui/elements/item/SuggestedItemElementModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

void SuggestedItemElementModel::Update(const IJsObject& props, const IJsObject&) {
    // No titles are read here, so the heading comes from `heading` or `description`: with only a
    // description "Box", that becomes the heading and the line below stays empty.
    Texts texts{.Title = u""_s, .SubTitle = u""_s};
    QString icon, quantity, unit, actionUri;
    JsFunctionPtr actionAsync;
    props.GetProperties("heading", texts.Heading, "icon", icon, "description", texts.Description, "quantity", quantity,
                        "unit", unit, "actionAsync", actionAsync, "actionUri", actionUri);
    const ChangeBatch batch;
    SetQuantity(quantity);
    SetUnit(unit);
    auto target = NavigationUri::WrapOption(actionUri, u"actionUri"_s);
    const bool leadsElsewhere = target.has_value();
    SetActionUri(std::move(target));
    InitBaseModelProperties(props, texts, icon, leadsElsewhere ? nullptr : std::move(actionAsync),
                            Service::DeviceConfiguration->Caption());
}

} // namespace Korvid

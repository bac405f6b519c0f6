#pragma once

#include "ui/elements/item/BaseItemElementModel.h"

namespace Korvid {

/// The item of the keyword "suggestedItemElement": a compact record line with a small quantity badge and no buttons.
/// It reads `heading`, `icon`, `description`, `quantity`, `unit`, `actionAsync`, `actionUri`, `tags`, `properties` and
/// `footer`, and refuses no combination of them. Belongs to the UI thread.
class SuggestedItemElementModel : public BaseItemElementModel {
public:
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid

#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/properties/PropertiesModel.h"

namespace Korvid {

/// The shape of the elements that show a title with an icon over caption/value rows, and run a script's function
/// when tapped: `{title, icon, action, properties, compact, actionAsync}`. Belongs to the UI thread.
class ElementWithPropertiesModel : public ElementModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(std::shared_ptr<PropertiesModel>, Properties)

public:
    /// What a derived model's Update calls with its props. `defaults` are those of the older array form.
    void UpdateElementWithProperties(const IJsObject& props, const PropertiesModel::Defaults& defaults = {});

protected:
    /// How many lines each row may take in the compact form.
    virtual int GetNumberOfLinesInCompactMode() const { return 1; }
};

} // namespace Korvid

#pragma once

#include "foundation/colors/ColorStyle.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// A script's "buttonElement": one text button that runs `actionAsync`, or else opens `menuItems` as a popup menu:
/// `{caption, colorStyle, style, actionAsync, menuItems}`. Its command stays the same for the element's life and runs
/// what the latest definition gave, so that a page update while the action runs cannot let a second tap start it.
/// Belongs to the UI thread.
class ButtonElementModel : public ElementModelBase {
    /// Null for a button without a text.
    STORED_VALUE(QString, Caption)
    STORED_VALUE(Korvid::ColorStyle, ColorStyle, Korvid::ColorStyle::Primary)
    /// "link" for a text-only button; anything else, null too, gives a filled one.
    STORED_VALUE(QString, Style)

public:
    ButtonElementModel();

    /// Throws JsApiInvalidUsageException when the definition has neither `actionAsync` nor `menuItems`.
    void Update(const IJsObject& props, const IJsObject& children) override;

    /// What the latest definition asks a tap to do: its function, or else its menu.
    struct Action {
        JsObjectPtr Function;
        QList<JsObjectPtr> MenuItems;
    };

private:
    const std::shared_ptr<Action> latest_ = std::make_shared<Action>();
};

} // namespace Korvid

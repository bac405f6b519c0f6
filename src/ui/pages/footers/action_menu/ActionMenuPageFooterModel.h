#pragma once

#include "ui/pages/footers/side_buttons/SideButtonsFooterModel.h"

namespace Korvid {

/// The "actionMenuFooter": the primary action, a menu button over the script's "menu" {caption, items} and a
/// secondary button over "secondaryAction" {caption, icon, actionAsync | menuItems}. Belongs to the UI thread.
class IActionMenuPageFooterModel : public virtual IPrimaryActionPageFooterModel {
public:
    virtual std::shared_ptr<ImageButtonExModel> LeftButton() const = 0;
    virtual std::shared_ptr<ImageButtonExModel> RightButton() const = 0;
};

class ActionMenuPageFooterModel : public SideButtonsFooterModel, public virtual IActionMenuPageFooterModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightButton)

public:
    /// Of this kind, so that the factory keeps or makes this model.
    struct Definition : Parts {
        using Model = ActionMenuPageFooterModel;
    };

    explicit ActionMenuPageFooterModel(const Definition& definition);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "menu" or "secondaryAction", and for
    /// a secondary action with both "actionAsync" and "menuItems".
    static Definition Read(const IJsObject& footer);

protected:
    void SetSideButtons(const std::shared_ptr<ImageButtonExModel>& menuButton,
                        const std::shared_ptr<ImageButtonExModel>& actionButton) override;

private:
    static const FooterSideButtons::Keys SideKeys;
};

} // namespace Korvid

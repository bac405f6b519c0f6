#pragma once

#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"
#include "ui/pages/footers/side_buttons/FooterSideButtons.h"

namespace Korvid {

/// The "actionMenuFooter": the primary action, a menu button over the script's "menu" {caption, items} and a
/// secondary button over "secondaryAction" {caption, icon, actionAsync | menuItems}. Belongs to the UI thread.
class IActionMenuPageFooterModel : public virtual IPrimaryActionPageFooterModel {
public:
    virtual std::shared_ptr<ImageButtonExModel> LeftButton() const = 0;
    virtual std::shared_ptr<ImageButtonExModel> RightButton() const = 0;
};

class ActionMenuPageFooterModel : public PrimaryActionPageFooterModel, public virtual IActionMenuPageFooterModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightButton)

public:
    explicit ActionMenuPageFooterModel(const IJsObject& footer);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "menu" or "secondaryAction", and for
    /// a secondary action with both "actionAsync" and "menuItems"; the side buttons then keep what they had.
    void Update(const IJsObject& footer) override;

private:
    FooterSideButtons sideButtons_{u"ActionMenuPageFooterModel"_s, "menu", "secondaryAction", u"rightButton"_s};
};

} // namespace Korvid

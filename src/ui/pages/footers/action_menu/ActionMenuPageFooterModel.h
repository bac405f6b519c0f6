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
    /// What the footer says, read whole before any of it is applied.
    struct Definition {
        using Model = ActionMenuPageFooterModel;
        PrimaryAction Primary;
        FooterSideButtons::Definition Side;
    };

    explicit ActionMenuPageFooterModel(const Definition& definition);

    static Definition Read(const IJsObject& footer);
    void Apply(const Definition& definition);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "menu" or "secondaryAction", and for
    /// a secondary action with both "actionAsync" and "menuItems".
    void Update(const IJsObject& footer) override;

private:
    static const FooterSideButtons::Keys SideKeys;

    FooterSideButtons sideButtons_{SideKeys};
};

} // namespace Korvid

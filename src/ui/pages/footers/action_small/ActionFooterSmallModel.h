#pragma once

#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"
#include "ui/pages/footers/side_buttons/FooterSideButtons.h"

namespace Korvid {

/// The "actionFooterSmall": the primary action (Positive unless it names a colour style), a menu button over the
/// script's "leftOuterAction" {caption, items} and a button over "rightOuterAction" {caption, icon, actionAsync |
/// menuItems}. Belongs to the UI thread.
class IActionFooterSmallModel : public virtual IPrimaryActionPageFooterModel {
public:
    virtual std::shared_ptr<ImageButtonExModel> LeftOuterButton() const = 0;
    virtual std::shared_ptr<ImageButtonExModel> RightOuterButton() const = 0;
};

class ActionFooterSmallModel : public PrimaryActionPageFooterModel, public virtual IActionFooterSmallModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftOuterButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightOuterButton)

public:
    /// What the footer says, read whole before any of it is applied.
    struct Definition {
        using Model = ActionFooterSmallModel;
        PrimaryAction Primary;
        FooterSideButtons::Definition Side;
    };

    explicit ActionFooterSmallModel(const Definition& definition);

    static Definition Read(const IJsObject& footer);
    void Apply(const Definition& definition);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "leftOuterAction" or
    /// "rightOuterAction", and for a right action with both "actionAsync" and "menuItems".
    void Update(const IJsObject& footer) override;

    ColorStyle DefaultColorStyle() const override { return ColorStyle::Positive; }

private:
    static const FooterSideButtons::Keys SideKeys;

    FooterSideButtons sideButtons_{SideKeys};
};

} // namespace Korvid

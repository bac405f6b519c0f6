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
    explicit ActionFooterSmallModel(const IJsObject& footer);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "leftOuterAction" or
    /// "rightOuterAction", and for a right action with both "actionAsync" and "menuItems"; the side buttons then
    /// keep what they had.
    void Update(const IJsObject& footer) override;

    ColorStyle DefaultColorStyle() const override { return ColorStyle::Positive; }

private:
    FooterSideButtons sideButtons_{u"ActionFooterSmallModel"_s, "leftOuterAction", "rightOuterAction",
                                   u"rightOuterButton"_s};
};

} // namespace Korvid

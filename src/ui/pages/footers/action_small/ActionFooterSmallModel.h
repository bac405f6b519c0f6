#pragma once

#include "ui/pages/footers/side_buttons/SideButtonsFooterModel.h"

namespace Korvid {

/// The "actionFooterSmall": the primary action (Positive unless it names a colour style), a menu button over the
/// script's "leftOuterAction" {caption, items} and a button over "rightOuterAction" {caption, icon, actionAsync |
/// menuItems}. Belongs to the UI thread.
class IActionFooterSmallModel : public virtual IPrimaryActionPageFooterModel {
public:
    virtual std::shared_ptr<ImageButtonExModel> LeftOuterButton() const = 0;
    virtual std::shared_ptr<ImageButtonExModel> RightOuterButton() const = 0;
};

class ActionFooterSmallModel : public SideButtonsFooterModel, public virtual IActionFooterSmallModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, LeftOuterButton)
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, RightOuterButton)

public:
    /// Of this kind, so that the factory keeps or makes this model.
    struct Definition : Parts {
        using Model = ActionFooterSmallModel;
    };

    explicit ActionFooterSmallModel(const Definition& definition);

    /// Throws JsApiInvalidUsageException for a footer without "primaryAction", "leftOuterAction" or
    /// "rightOuterAction", and for a right action with both "actionAsync" and "menuItems".
    static Definition Read(const IJsObject& footer);

    /// Positive from the start, before the first update; a value set counts from the next update on.
    ColorStyle DefaultColorStyle() const override { return defaultColorStyle_; }
    void SetDefaultColorStyle(ColorStyle style) override { defaultColorStyle_ = style; }

protected:
    void SetSideButtons(const std::shared_ptr<ImageButtonExModel>& menuButton,
                        const std::shared_ptr<ImageButtonExModel>& actionButton) override;

private:
    static const FooterSideButtons::Keys SideKeys;

    ColorStyle defaultColorStyle_ = ColorStyle::Positive;
};

} // namespace Korvid

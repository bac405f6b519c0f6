#pragma once

#include "ui/pages/footers/base/BaseFooterModel.h"
#include "ui/pages/footers/primary/IPrimaryActionPageFooterModel.h"

namespace Korvid {

/// A footer with the script's "primaryAction" {caption, icon, colorStyle, actionAsync}: one button, made by the
/// first update and then changed in place, whose tap runs the latest update's function while the page's input is
/// blocked. Belongs to the UI thread.
class PrimaryActionPageFooterModel : public BaseFooterModel, public virtual IPrimaryActionPageFooterModel {
    STORED_VALUE(std::shared_ptr<ImageButtonExModel>, PrimaryButtonModel)

public:
    /// What "primaryAction" says, read whole before any of it is applied.
    struct PrimaryAction {
        QString Caption;
        QString Icon;
        QString ColorStyle;
        JsFunctionPtr ActionAsync;
    };

    /// Throws JsApiInvalidUsageException when the footer has none.
    static PrimaryAction ReadPrimaryAction(const IJsObject& footer);
    /// A footer kind that adds buttons calls this first.
    void ApplyPrimaryAction(const PrimaryAction& action);
    void Update(const IJsObject& footer) override;

    /// What a primary action without a known colour style gets from the next update on: Primary unless set, or
    /// what a kind that redefines it says.
    virtual ColorStyle DefaultColorStyle() const { return defaultColorStyle_; }
    virtual void SetDefaultColorStyle(ColorStyle style) { defaultColorStyle_ = style; }

private:
    /// Shared with the button's action, which reads it at the tap and so needs nothing of the footer.
    std::shared_ptr<JsObjectPtr> actionAsync_ = std::make_shared<JsObjectPtr>();
    ColorStyle defaultColorStyle_ = ColorStyle::Primary;
};

} // namespace Korvid

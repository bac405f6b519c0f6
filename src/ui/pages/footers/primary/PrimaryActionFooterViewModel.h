#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/controls/text_buttons/TextButtonMode.h"
#include "ui/pages/footers/base/BaseFooterViewModel.h"
#include "ui/pages/footers/primary/IPrimaryActionPageFooterModel.h"

namespace Korvid {

/// The view-model of a footer with a primary action. The primary button's five state styles follow its colour
/// style, as `Mode` does: a change of colour style gives a new button view-model. Belongs to the UI thread.
class PrimaryActionFooterViewModel : public BaseFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageButtonExViewModel, PrimaryButton,
                   IsBrandColorStyle(model_->PrimaryButtonModel(), PrimaryColorStyle()))
    /// A text button takes the five styles in ByExplicit, and the shades of its colour style in ByColorStyle.
    DERIVED_PROPERTY(Korvid::TextButtonMode, Mode,
                     PrimaryColorStyle() == ColorStyle::Primary ? TextButtonMode::ByExplicit
                                                                : TextButtonMode::ByColorStyle)

public:
    explicit PrimaryActionFooterViewModel(std::shared_ptr<IPrimaryActionPageFooterModel> model);

protected:
    /// Whether a colour style other than Primary gives shades of itself, for a circular icon button; otherwise it
    /// gives no styles, as a text button then colours itself by its style.
    virtual bool ShadesOtherColorStyles() const { return false; }

private:
    /// The primary button's view-model for that colour style: the brand footer styles for Primary.
    std::shared_ptr<ImageButtonExViewModel> IsBrandColorStyle(std::shared_ptr<ImageButtonExModel> button,
                                                              ColorStyle colorStyle) const;
    ColorStyle PrimaryColorStyle() const;

    std::shared_ptr<IPrimaryActionPageFooterModel> model_;
};

} // namespace Korvid

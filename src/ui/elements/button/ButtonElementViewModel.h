#pragma once

#include "ui/controls/text_buttons/TextButtonViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/button/ButtonElementModel.h"

namespace Korvid {

/// A button element for its view, on the page itself rather than in a card. Belongs to the UI thread.
class ButtonElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TextButtonViewModel, Primary,
                   GetButton(model_->Caption(), model_->ColorStyle(), model_->Style(), model_->ActionAsync()))

public:
    ButtonElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ButtonElementModel> model)
        : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

    const std::shared_ptr<ButtonElementModel>& Model() const { return model_; }

    /// A new text button. `Primary` takes the brand button's own colours, every other style the shades of its own.
    static std::shared_ptr<TextButtonViewModel> GetButton(QString caption, ColorStyle colorStyle, QString style,
                                                          std::shared_ptr<ICommand> command);

protected:
    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = false};
    }
    /// Only the button itself takes taps, not the space around it.
    bool IsTappableAsCard() override { return false; }

private:
    const std::shared_ptr<ButtonElementModel> model_;
};

} // namespace Korvid

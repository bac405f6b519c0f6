/*
 * Registers the button element under its script keyword and builds the text button that its view
 * shows. GetButton is static and takes plain values, so a button can be built without an element
 * or its model.
 */
#include "ui/elements/button/ButtonElementViewModel.h"

#include "framework/commands/Commands.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("buttonElement", ButtonElementModel, ButtonElementViewModel, "Tambrel.Elements", "ButtonElementView");

std::shared_ptr<TextButtonViewModel> ButtonElementViewModel::GetButton(QString caption, ColorStyle colorStyle,
                                                                       QString style,
                                                                       std::shared_ptr<ICommand> command) {
    // A missing command becomes one that does nothing, so the text button is never made with a
    // null command.
    if (!command)
        command = MakeCommand([] {});
    auto button = Make<TextButtonViewModel>(std::move(caption), std::move(command));
    button->SetStringStyle(std::move(style));
    // The mode decides whether the brand colours set below count: they do for Primary, while any
    // other style sets them without using them.
    button->SetMode(colorStyle == ColorStyle::Primary ? TextButtonMode::ByExplicit : TextButtonMode::ByColorStyle);
    button->Model()->SetColorStyle(colorStyle);
    button->SetPrimaryColorNormal(ApplicationStyle::BrandButtonElement_PrimaryNormal);
    button->SetPrimaryColorMouseover(ApplicationStyle::BrandButtonElement_PrimaryMouseover);
    button->SetPrimaryColorPress(ApplicationStyle::BrandButtonElement_PrimaryPress);
    button->SetPrimaryColorDisabled(ApplicationStyle::BrandButtonElement_PrimaryDisabled);
    button->SetSecondaryColor(ApplicationStyle::BrandButtonElement_Secondary);
    return button;
}

} // namespace Korvid

/*
 * Binds the shared side-button footer to the script's "menu" and "secondaryAction", and stores the
 * resulting buttons as left and right.
 */
#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"

namespace Korvid {

const FooterSideButtons::Keys ActionMenuPageFooterModel::SideKeys = {u"ActionMenuPageFooterModel"_s, "menu",
                                                                     "secondaryAction", u"rightButton"_s};

ActionMenuPageFooterModel::ActionMenuPageFooterModel(const Definition& definition) : SideButtonsFooterModel(SideKeys) {
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's SetSideButtons.
    Apply(definition);
}

ActionMenuPageFooterModel::Definition ActionMenuPageFooterModel::Read(const IJsObject& footer) {
    return {ReadParts(SideKeys, footer)};
}

void ActionMenuPageFooterModel::SetSideButtons(const std::shared_ptr<ImageButtonExModel>& menuButton,
                                               const std::shared_ptr<ImageButtonExModel>& actionButton) {
    SetLeftButton(menuButton);
    SetRightButton(actionButton);
}

} // namespace Korvid

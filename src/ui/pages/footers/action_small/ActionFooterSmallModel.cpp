/*
 * Binds the shared side-button footer to the script's "leftOuterAction" and "rightOuterAction",
 * and stores the resulting buttons as the outer ones.
 */
#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"

namespace Korvid {

const FooterSideButtons::Keys ActionFooterSmallModel::SideKeys = {u"ActionFooterSmallModel"_s, "leftOuterAction",
                                                                  "rightOuterAction", u"rightOuterButton"_s};

ActionFooterSmallModel::ActionFooterSmallModel(const Definition& definition) : SideButtonsFooterModel(SideKeys) {
    // By now defaultColorStyle_ is set and this class's overrides are in force; neither holds yet
    // inside the base constructor.
    Apply(definition);
}

ActionFooterSmallModel::Definition ActionFooterSmallModel::Read(const IJsObject& footer) {
    return {ReadParts(SideKeys, footer)};
}

void ActionFooterSmallModel::SetSideButtons(const std::shared_ptr<ImageButtonExModel>& menuButton,
                                            const std::shared_ptr<ImageButtonExModel>& actionButton) {
    SetLeftOuterButton(menuButton);
    SetRightOuterButton(actionButton);
}

} // namespace Korvid

#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

const FooterSideButtons::Keys ActionFooterSmallModel::SideKeys = {u"ActionFooterSmallModel"_s, "leftOuterAction",
                                                                  "rightOuterAction", u"rightOuterButton"_s};

ActionFooterSmallModel::ActionFooterSmallModel(const Definition& definition) {
    Apply(definition);
}

ActionFooterSmallModel::Definition ActionFooterSmallModel::Read(const IJsObject& footer) {
    return {.Primary = ReadPrimaryAction(footer), .Side = FooterSideButtons::Read(SideKeys, footer)};
}

void ActionFooterSmallModel::Apply(const Definition& definition) {
    const ChangeBatch batch;
    ApplyPrimaryAction(definition.Primary);
    sideButtons_.Apply(definition.Side);
    SetLeftOuterButton(sideButtons_.MenuButton());
    SetRightOuterButton(sideButtons_.ActionButton());
}

void ActionFooterSmallModel::Update(const IJsObject& footer) {
    Apply(Read(footer));
}

} // namespace Korvid

#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

const FooterSideButtons::Keys ActionMenuPageFooterModel::SideKeys = {u"ActionMenuPageFooterModel"_s, "menu",
                                                                     "secondaryAction", u"rightButton"_s};

ActionMenuPageFooterModel::ActionMenuPageFooterModel(const Definition& definition) {
    Apply(definition);
}

ActionMenuPageFooterModel::Definition ActionMenuPageFooterModel::Read(const IJsObject& footer) {
    return {.Primary = ReadPrimaryAction(footer), .Side = FooterSideButtons::Read(SideKeys, footer)};
}

void ActionMenuPageFooterModel::Apply(const Definition& definition) {
    const ChangeBatch batch;
    ApplyPrimaryAction(definition.Primary);
    sideButtons_.Apply(definition.Side);
    SetLeftButton(sideButtons_.MenuButton());
    SetRightButton(sideButtons_.ActionButton());
}

void ActionMenuPageFooterModel::Update(const IJsObject& footer) {
    Apply(Read(footer));
}

} // namespace Korvid

#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

ActionMenuPageFooterModel::ActionMenuPageFooterModel(const IJsObject& footer) {
    Update(footer);
}

void ActionMenuPageFooterModel::Update(const IJsObject& footer) {
    const ChangeBatch batch;
    PrimaryActionPageFooterModel::Update(footer);
    sideButtons_.Update(footer);
    SetLeftButton(sideButtons_.MenuButton());
    SetRightButton(sideButtons_.ActionButton());
}

} // namespace Korvid

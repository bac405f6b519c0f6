#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

ActionFooterSmallModel::ActionFooterSmallModel(const IJsObject& footer) {
    Update(footer);
}

void ActionFooterSmallModel::Update(const IJsObject& footer) {
    const ChangeBatch batch;
    PrimaryActionPageFooterModel::Update(footer);
    sideButtons_.Update(footer);
    SetLeftOuterButton(sideButtons_.MenuButton());
    SetRightOuterButton(sideButtons_.ActionButton());
}

} // namespace Korvid

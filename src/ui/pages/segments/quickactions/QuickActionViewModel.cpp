/*
 * Makes the buttons of one group in the quick action bar, one view-model per action in the model's
 * order.
 */
#include "ui/pages/segments/quickactions/QuickActionViewModel.h"

namespace Korvid {

ObjectList<ImageButtonExViewModel> QuickActionViewModel::ButtonsOf(const std::shared_ptr<IContextActionsModel>& model) {
    ObjectList<ImageButtonExViewModel> buttons;
    if (model) {
        for (const auto& button : model->Actions())
            buttons.append(Make<ImageButtonExViewModel>(button));
    }
    return buttons;
}

} // namespace Korvid

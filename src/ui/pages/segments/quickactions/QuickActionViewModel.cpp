#include "ui/pages/segments/quickactions/QuickActionViewModel.h"

#include "ui/pages/segments/actions/ContextActionsModel.h"

namespace Korvid {

void QuickActionViewModel::Update(std::shared_ptr<IContextActionsModel> model) {
    const VisibilityState state = CurrentState();
    if ((state == VisibilityState::Visible || state == VisibilityState::Showing) &&
        ContextActionsModel::ContentEquals(Model().get(), model.get())) {
        SetModel(std::move(model));
        return;
    }
    nextModel_ = std::move(model);
    ApplyState(Model() ? VisibilityState::Hiding : VisibilityState::Hidden);
}

void QuickActionViewModel::ApplyState(VisibilityState state) {
    // A group never collapses: without a next model it stays hidden.
    if (state == VisibilityState::Hidden) {
        SetModel(std::exchange(nextModel_, nullptr));
        if (Model())
            state = VisibilityState::Showing;
    }
    SetCurrentState(state);
}

ObjectList<ImageButtonExViewModel> QuickActionViewModel::ButtonsOf(const std::shared_ptr<IContextActionsModel>& model) {
    ObjectList<ImageButtonExViewModel> buttons;
    if (model) {
        for (const auto& button : model->Actions())
            buttons.append(Make<ImageButtonExViewModel>(button));
    }
    return buttons;
}

} // namespace Korvid

/*
 * Swaps the shown actions at once when the content is equal, and otherwise holds the new ones back
 * until the shown ones are hidden.
 */
#include "ui/pages/segments/actions/ContextActionsPresenter.h"

#include "ui/pages/segments/actions/ContextActionsModel.h"

namespace Korvid {

void ContextActionsPresenter::Update(std::shared_ptr<IContextActionsModel> model) {
    const VisibilityState state = CurrentState();
    if ((state == VisibilityState::Visible || state == VisibilityState::Showing) &&
        ContextActionsModel::ContentEquals(Model().get(), model.get())) {
        SetModel(std::move(model));
        return;
    }
    nextModel_ = std::move(model);
    // With nothing shown there is no animation to wait for, so the waiting model is taken at once.
    ApplyState(Model() ? VisibilityState::Hiding : VisibilityState::Hidden);
}

void ContextActionsPresenter::ApplyState(VisibilityState state) {
    if (state == VisibilityState::Hidden) {
        // The exchange empties the slot, so a further Hidden without a new Update leaves no model.
        SetModel(std::exchange(nextModel_, nullptr));
        state = Model() ? VisibilityState::Showing : empty_;
    }
    SetCurrentState(state);
}

} // namespace Korvid

#pragma once

#include "framework/observables/Properties.h"
#include "ui/pages/segments/actions/IContextActionsModel.h"
#include "ui/pages/segments/actions/VisibilityState.h"

namespace Korvid {

/// What the floating action button and each group of the quick action bar share: the context actions they show,
/// and the handshake with their view that swaps them. Content that differs from the shown one waits until the view
/// has hidden the shown one; the latest offered meanwhile is the one that comes. Belongs to the UI thread.
class ContextActionsPresenter : public ObservableObject {
    /// The one that is shown.
    STORED_VALUE(std::shared_ptr<IContextActionsModel>, Model)
    STORED_VALUE(Korvid::VisibilityState, CurrentState)

public:
    /// Null for no actions. The same content while shown or showing is swapped in place, without animation.
    void Update(std::shared_ptr<IContextActionsModel> model);

protected:
    /// `empty` is the state without a model, and the first one.
    explicit ContextActionsPresenter(VisibilityState empty) : empty_(empty) { SetCurrentState(empty); }

    /// What the view writes back: Hidden takes the waiting model over and shows it.
    void ApplyState(VisibilityState state);

private:
    const VisibilityState empty_;
    std::shared_ptr<IContextActionsModel> nextModel_;
};

} // namespace Korvid

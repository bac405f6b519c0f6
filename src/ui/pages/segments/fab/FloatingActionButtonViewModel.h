#pragma once

#include "framework/observables/Properties.h"
#include "ui/pages/segments/actions/ContextActionsPresenter.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One round button of the floating action button, over a button model. Belongs to the UI thread.
class FloatingActionButtonAdapter : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Icon, model_->Source())
    /// Not shown: the name that assistive tools give the round button.
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    /// Takes the tapped button. A run that is still going keeps a second tap from starting another, also across a
    /// page update that made a new action.
    DERIVED_OBJECT(ICommand, TapCommand, CommandOf(model_->ActionAsync()))

public:
    explicit FloatingActionButtonAdapter(std::shared_ptr<ImageButtonExModel> model) : model_(std::move(model)) {}

private:
    std::shared_ptr<ICommand> CommandOf(const ButtonAction& action);

    const std::shared_ptr<ImageButtonExModel> model_;
};

/// The context actions of the current tab as one or two round buttons at the bottom of the page: the first action,
/// above it the second, or a menu of all but the first when there are more. A change of content hides the buttons,
/// takes the new ones over and shows them again; a change of only their actions is taken over in place. The page's
/// footer view-model calls Update with each new model. Belongs to the UI thread.
class FloatingActionButtonViewModel : public ContextActionsPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The view writes Visible and Hidden back when its animation has ended; without actions it collapses.
    TWO_WAY_PROPERTY(Korvid::VisibilityState, State, CurrentState(), ApplyState(value))
    DERIVED_OBJECT(FloatingActionButtonAdapter, Primary,
                   Model() && !Model()->Actions().isEmpty() ? Make<FloatingActionButtonAdapter>(Model()->Actions()[0])
                                                            : nullptr)
    DERIVED_OBJECT(FloatingActionButtonAdapter, Secondary,
                   Model() ? GetSecondaryActionButton(Model()->Actions()) : nullptr)

public:
    FloatingActionButtonViewModel() : ContextActionsPresenter(VisibilityState::Collapsing) {}

    /// Null for fewer than two buttons; the second one for two; a menu of all but the first for more.
    static std::shared_ptr<FloatingActionButtonAdapter>
    GetSecondaryActionButton(const ObjectList<ImageButtonExModel>& buttons);
};

} // namespace Korvid

#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/segments/actions/ContextActionsPresenter.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The group of the quick action bar for one page on screen: the title and buttons of its current tab's context
/// actions. Belongs to the UI thread.
class QuickActionViewModel : public ContextActionsPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "quickActionBar:" and the page's id.
    VIEW_PROPERTY(QString, PageId, PageId, CONSTANT)
    /// The view writes Visible and Hidden back when its fade has ended; without actions it stays hidden.
    TWO_WAY_PROPERTY(Korvid::VisibilityState, State, CurrentState(), ApplyState(value))
    DERIVED_PROPERTY(QString, Title, Model() && !Model()->Title().isNull() ? Model()->Title() : u""_s)
    /// Empty without a model; new buttons for each model.
    DERIVED_LIST(ImageButtonExViewModel, Actions, ButtonsOf(Model()))

public:
    explicit QuickActionViewModel(const QString& pageId)
        : ContextActionsPresenter(VisibilityState::Hidden), pageId_(u"quickActionBar:"_s + pageId) {}

    QString PageId() const { return pageId_; }

private:
    static ObjectList<ImageButtonExViewModel> ButtonsOf(const std::shared_ptr<IContextActionsModel>& model);

    const QString pageId_;
};

} // namespace Korvid

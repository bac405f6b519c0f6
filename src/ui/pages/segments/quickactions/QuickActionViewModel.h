#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/segments/actions/IContextActionsModel.h"
#include "ui/pages/segments/actions/VisibilityState.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The group of the quick action bar for one page on screen: the title and buttons of its current tab's context
/// actions. New content waits until the shown one has faded out. Belongs to the UI thread.
class QuickActionViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "quickActionBar:" and the page's id.
    Q_PROPERTY(QString PageId READ PageId CONSTANT)
    /// The one that is shown.
    STORED_VALUE(std::shared_ptr<IContextActionsModel>, Model)
    STORED_VALUE(Korvid::VisibilityState, CurrentState, VisibilityState::Hidden)
    /// The view writes Visible and Hidden back when its fade has ended.
    TWO_WAY_PROPERTY(Korvid::VisibilityState, State, CurrentState(), ApplyState(value))
    DERIVED_PROPERTY(QString, Title, Model() && !Model()->Title().isNull() ? Model()->Title() : u""_s)
    /// Empty without a model; new buttons for each model.
    DERIVED_LIST(ImageButtonExViewModel, Actions, ButtonsOf(Model()))

public:
    explicit QuickActionViewModel(const QString& pageId) : pageId_(u"quickActionBar:"_s + pageId) {}

    QString PageId() const { return pageId_; }

    void Update(std::shared_ptr<IContextActionsModel> model);

private:
    void ApplyState(VisibilityState state);
    static ObjectList<ImageButtonExViewModel> ButtonsOf(const std::shared_ptr<IContextActionsModel>& model);

    const QString pageId_;
    std::shared_ptr<IContextActionsModel> nextModel_;
};

} // namespace Korvid

#pragma once

#include "ui/edits/selection/SelectionStyleViewModels.h"

namespace Korvid {

/// What the single-selection edit's view shows: the view-model of the current style, made anew when the style or the
/// empty-selection mode changes, as after a re-render with more options. Belongs to the UI thread.
class SingleSelectionEditViewModel : public EDIT_VIEW_MODEL(Korvid::Value) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ObservableObject, StyleViewModel,
                   MakeStyleViewModel(model_->Style(), model_->IsEmptySelectionAllowed()))

public:
    SingleSelectionEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<SingleSelectionEditModel> model);

protected:
    void OnDispose() override;

private:
    std::shared_ptr<ObservableObject> MakeStyleViewModel(SingleSelectionStyle style, bool isEmptySelectionAllowed);

    const std::shared_ptr<SingleSelectionEditModel> model_;
};

} // namespace Korvid

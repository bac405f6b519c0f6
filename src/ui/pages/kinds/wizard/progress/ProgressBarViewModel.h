/*
 * Maps each mark of the model to a view model of its own and shows the bar only when there are
 * marks, so a wizard without intermediate steps has none.
 */
#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/pages/kinds/wizard/progress/IProgressBarModel.h"
#include "ui/pages/kinds/wizard/progress/ProgressIndicatorViewModel.h"

namespace Korvid {

/// The wizard's progress bar as its view sees it. UI thread.
class ProgressBarViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    MAPPED_LIST(ProgressIndicatorViewModel, ProgressIndicators, model_->ProgressIndicators(),
                Make<ProgressIndicatorViewModel>(item))
    DERIVED_PROPERTY(bool, IsVisible, !model_->ProgressIndicators().isEmpty())

public:
    explicit ProgressBarViewModel(std::shared_ptr<IProgressBarModel> model);

private:
    // Const, so another progress bar needs another view model.
    const std::shared_ptr<IProgressBarModel> model_;
};

} // namespace Korvid

#pragma once

#include "screens/attachment_viewer/ViewerModel.h"
#include "screens/attachment_viewer/views/ViewerViewModelBase.h"

namespace Korvid {

/// The viewer page: its title, and the view-model of what it shows, whose view replaces the last one when its kind
/// changes. UI thread.
class ViewerViewModel final : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    /// Null once the page has been closed, which ends its views and so the serving of the file.
    DERIVED_OBJECT(Korvid::ViewerViewModelBase, ViewModel, IsClosed() ? nullptr : ViewModelFor(model_->Model()))
    /// Shown as a modal page, which closes rather than goes back.
    STORED_PROPERTY(bool, IsNativeNavigation, false)
    STORED_VALUE(bool, IsClosed, false)

public:
    explicit ViewerViewModel(std::shared_ptr<ViewerModel> model) : model_(std::move(model)) {}

    const std::shared_ptr<ViewerModel>& Model() const { return model_; }
    void Close() { SetIsClosed(true); }

    /// Throws NotSupportedException for a model of no known kind.
    static std::shared_ptr<ViewerViewModelBase> GetViewModel(const std::shared_ptr<ViewerModelBase>& model);

private:
    /// The same view-model for the same model, so that its view keeps its state.
    std::shared_ptr<ViewerViewModelBase> ViewModelFor(const std::shared_ptr<ViewerModelBase>& model);

    const std::shared_ptr<ViewerModel> model_;
    std::shared_ptr<ViewerViewModelBase> viewModel_;
};

} // namespace Korvid

#pragma once

#include "navigation/views/INavigationView.h"
#include "screens/attachment_viewer/ViewerViewModel.h"

namespace Korvid {

/// The viewer page as the navigation knows it: closed, it lets go of its content, so that the file is no longer
/// served; covered, it keeps it. UI thread.
class ViewerNavigationView final : public INavigationView {
public:
    explicit ViewerNavigationView(std::shared_ptr<ViewerViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    QString NavigationLevel() const override { return u"attachmentViewer"_s; }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return true; }
    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool isClose) override {
        if (isClose)
            viewModel_->Close();
        return {};
    }

private:
    const std::shared_ptr<ViewerViewModel> viewModel_;
};

} // namespace Korvid

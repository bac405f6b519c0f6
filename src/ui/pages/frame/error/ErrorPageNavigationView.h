#pragma once

#include "navigation/views/INavigationView.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"

namespace Korvid {

/// What the navigation shows for an error page: its view-model, whose registered view is the error page. There is
/// nothing to block, minimize or adopt. UI thread.
class ErrorPageNavigationView : public INavigationView {
public:
    explicit ErrorPageNavigationView(std::shared_ptr<ErrorPageViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    QString NavigationLevel() const override { return viewModel_->Id(); }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return false; }
    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool) override { return {}; }

private:
    const std::shared_ptr<ErrorPageViewModel> viewModel_;
};

} // namespace Korvid

#pragma once

#include "navigation/views/INavigationView.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"

#include <functional>

namespace Korvid {

/// What the navigation shows for an error page. A failure that the navigation hands to the error page on show, as
/// the next target of the same kind, takes the place of the one it shows, so that each failure says what went
/// wrong. UI thread.
class ErrorPageNavigationView final : public INavigationView {
public:
    /// The texts of the error page for a target of the error page.
    using ModelForTarget = std::function<std::shared_ptr<ErrorPageModel>(const NavigationUri&)>;

    ErrorPageNavigationView(std::shared_ptr<ErrorPageViewModel> viewModel, ModelForTarget modelFor)
        : viewModel_(std::move(viewModel)), modelFor_(std::move(modelFor)) {}

    /// "errorPage:", in the form of every page's level, by which the remote control finds the page.
    QString NavigationLevel() const override { return viewModel_->Id(); }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri& uri) override;
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return false; }
    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool) override { return {}; }

private:
    const std::shared_ptr<ErrorPageViewModel> viewModel_;
    const ModelForTarget modelFor_;
};

} // namespace Korvid

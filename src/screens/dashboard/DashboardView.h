#pragma once

#include "navigation/views/INavigationView.h"
#include "screens/dashboard/DashboardViewModel.h"

namespace Korvid {

/// What the navigation shows for the dashboard: its view-model, whose registered view is the page. It has no states
/// of its own. UI thread.
class DashboardView final : public INavigationView {
public:
    static constexpr auto Level = "DashboardPage";

    explicit DashboardView(std::shared_ptr<DashboardViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    QString NavigationLevel() const override { return QString::fromLatin1(Level); }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return false; }
    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool) override { return {}; }

private:
    const std::shared_ptr<DashboardViewModel> viewModel_;
};

} // namespace Korvid

#pragma once

#include "navigation/views/INavigationView.h"
#include "ui/pages/kinds/search/SearchPageViewModel.h"

namespace Korvid {

/// What the navigation shows for the search page: its view-model, whose registered view is the page, told when it
/// is shown, covered and closed. UI thread.
class SearchPageNavigationView : public INavigationView {
public:
    explicit SearchPageNavigationView(std::shared_ptr<SearchPageViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    QString NavigationLevel() const override { return u"SearchPage"_s; }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return viewModel_->BlockInput(); }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return false; }
    void NotifyGetVisible() override { viewModel_->NotifyGetVisible(); }
    Task<> NotifyGetHiddenAsync(bool isClose) override { return viewModel_->NotifyGetHiddenAsync(isClose); }

private:
    const std::shared_ptr<SearchPageViewModel> viewModel_;
};

} // namespace Korvid

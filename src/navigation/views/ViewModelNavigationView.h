#pragma once

#include "navigation/views/INavigationView.h"

namespace Korvid {

/// What the navigation shows for a page that is one view-model and nothing more: the view-model's registered view is
/// the page, and there is nothing to block, minimize or tell when it is shown or hidden. A cancelable one is closed
/// rather than left, and covers the window. UI thread.
class ViewModelNavigationView final : public INavigationView {
public:
    ViewModelNavigationView(QString navigationLevel, std::shared_ptr<ObservableObject> viewModel,
                            bool isCancelable = false)
        : navigationLevel_(std::move(navigationLevel)), viewModel_(std::move(viewModel)), isCancelable_(isCancelable) {}

    QString NavigationLevel() const override { return navigationLevel_; }
    std::shared_ptr<ObservableObject> GetView() override { return viewModel_; }
    std::shared_ptr<ObservableObject> Content() const override { return viewModel_; }
    Subscription BlockInput() override { return {}; }
    void SetNavigationParameter(const NavigationUri&) override {}
    std::shared_ptr<ObservableObject> GetMinimizableView() override { return nullptr; }
    bool IsCancelableView() const override { return isCancelable_; }
    void NotifyGetVisible() override {}
    Task<> NotifyGetHiddenAsync(bool) override { return {}; }

private:
    const QString navigationLevel_;
    const std::shared_ptr<ObservableObject> viewModel_;
    const bool isCancelable_;
};

} // namespace Korvid

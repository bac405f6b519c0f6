#pragma once

#include "support/ui/WindowForm.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/services/views/SnackbarPlacement.h"

namespace Korvid {

/// Puts the snackbars on the page on top of the stack, as the view services do.
class SnackbarPageViews : public MenuPageViews {
public:
    void ShowSnackbar(QString message, bool smallSize) override {
        MenuPageViews::ShowSnackbar(message, smallSize);
        Detach(ShowSnackbarOnPagesAsync(nullptr, Service::Navigation.Get(), std::move(message), smallSize, nullptr));
    }
};

/// The pages of `Fixture`, an `EditPageTest`, in a window of the test's form, with their snackbars.
template <class Fixture>
class PageInWindow : public Fixture, public testing::WithParamInterface<WindowForm> {
protected:
    PageInWindow() : Fixture(GetParam().Window) {
        Service::ViewServices.Reset();
        Service::ViewServices.Set(pageViews);
    }

    /// The page that the test opened, as the page on top.
    void Show() {
        shown = Make<CustomPage>(Make<CustomPageViewModel>(this->host));
        this->stack->Top = shown;
        this->window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        shown->NotifyGetVisible();
    }

    std::shared_ptr<SnackbarPageViews> pageViews = std::make_shared<SnackbarPageViews>();
    std::shared_ptr<CustomPage> shown;
};

} // namespace Korvid

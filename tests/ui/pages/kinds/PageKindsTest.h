#pragma once

#include "support/ui/TestWindow.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"

namespace Korvid {

/// The page's views, with real menus once a test gives it the popup menus.
class MenuPageViews : public PageViews {
public:
    Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> items, QQuickItem* anchor,
                                 QList<MenuPositioning> positionings) override {
        Menus.push_back({nullptr, anchor, positionings, items});
        return PopupMenus ? PopupMenus->ShowMenuItemsAsync(items, MenuAnchor::Of(anchor), positionings) : Task<>();
    }

    Task<> DisplayPopupMenuInCustomViewAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> items,
                                             std::shared_ptr<IPopupMenuCustomViewProvider> view) override {
        Menus.push_back({nullptr, nullptr, {}, items});
        return PopupMenus ? PopupMenus->ShowMenuItemsInCustomViewAsync(items, std::move(view), {}) : Task<>();
    }

    std::shared_ptr<IPopupMenuProvider> PopupMenus;
};

/// Script pages of the real kinds, over the real engine and database, with the real header and footer factories. The
/// generator calls the script's `page(props, options)`, which a test may replace, and counts its runs.
class PageKindsTest : public PageHostTest {
protected:
    explicit PageKindsTest(const TestWindowOptions& options = {}, const std::optional<QDir>& dataFolder = std::nullopt)
        : PageHostTest(dataFolder), window(options) {
        // In place of the base's views, which open no menus.
        Service::ViewServices.Reset();
        Service::ViewServices.Set(menuViews);
    }

    ~PageKindsTest() override {
        // The slots' updates hop to the window's thread; they end while the window is still there.
        WaitForCards();
    }

    /// Opens the page that `page` describes.
    std::shared_ptr<CustomPageModel> OpenPage(const QString& page, ValueMap options = {}) {
        data.Js.Load(u"var page = "_s + page + u";"_s);
        return Open({.Generator = u"((props, options) => { runs++; return page(props, options); })"_s,
                     .PageOptions = std::move(options)});
    }

    /// Shows the page in the window as the navigation would, and tells it that it is on show.
    std::shared_ptr<CustomPage> ShowInWindow(const std::shared_ptr<CustomPageModel>& host) {
        auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, page);
        page->NotifyGetVisible();
        return page;
    }

    /// Replaces the page's description and waits for the run that applies it.
    void Change(const std::shared_ptr<CustomPageModel>& host, const QString& page) {
        data.Js.Load(u"page = "_s + page + u";"_s);
        const int runs = Runs();
        host->UpdatePage(u"test"_s);
        WaitUntil([&] { return Runs() > runs; });
        Settle(host);
    }

    /// Screenshots in build/screenshots/pages/.
    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("pages/" + name); }

    template <class Model>
    static std::shared_ptr<Model> ModelOf(const std::shared_ptr<CustomPageModel>& host) {
        return std::dynamic_pointer_cast<Model>(host->Model());
    }

    std::shared_ptr<MenuPageViews> menuViews = std::make_shared<MenuPageViews>();
    ScopedService headers{Service::UiPageHeaderFactory, std::make_shared<HeaderFactory>()};
    ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
    ScopedService edits{Service::EditService, Make<EditService>()};
    /// The device, the theme's colours, and the window for the views.
    TestWindow window;
};

} // namespace Korvid

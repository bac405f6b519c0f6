#pragma once

#include "support/core/Await.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/footers/base/BaseFooterViewModel.h"
#include "ui/pages/frame/ICustomPageOwner.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace Korvid {

/// A page that only records what its footer asks of it.
class RecordingPageOwner : public ICustomPageOwner {
public:
    void SetPageOptions(ValueMap options, bool merge) override {
        Options = std::move(options);
        Merged = merge;
    }
    void UpdatePage() override { ++Updates; }

    ValueMap Options;
    bool Merged = false;
    int Updates = 0;
};

/// Records what would be shown, and opens menus for real once a test gives it the popup menus.
class RecordingViewServices : public FakeViewServices {
public:
    Task<> DisplayPopupMenuFromJsObjectAsync(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                             QList<MenuPositioning> positionings) override {
        Menus.push_back({menu, anchor, positionings});
        return PopupMenus ? PopupMenus->ShowMenuItemsFromJsObjectAsync(menu, MenuAnchor::Of(anchor), positionings)
                          : Task<>();
    }

    Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> items, QQuickItem* anchor,
                                 QList<MenuPositioning> positionings) override {
        Menus.push_back({nullptr, anchor, positionings, items});
        return PopupMenus ? PopupMenus->ShowMenuItemsAsync(items, MenuAnchor::Of(anchor), positionings) : Task<>();
    }

    std::shared_ptr<IPopupMenuProvider> PopupMenus;
};

/// Footers from real script objects, with the view services and navigation recorded.
class FootersTest : public testing::Test {
protected:
    explicit FootersTest(const TestWindowOptions& options = {}) : window(options) {}

    /// The page's footer after it applies the footer that the expression gives.
    std::shared_ptr<IPageFooterModel> Apply(const QString& footer,
                                            std::shared_ptr<IPageFooterModel> current = nullptr) {
        auto model = factory.CreateOrUpdatePageFooterModel(std::move(current), js.Snapshot(footer));
        std::dynamic_pointer_cast<IBaseFooterModel>(model)->SetCustomPageOwner(page);
        return model;
    }

    template <class ViewModel>
    std::shared_ptr<ViewModel> ViewModelOf(const std::shared_ptr<IPageFooterModel>& model) {
        auto viewModel = std::dynamic_pointer_cast<ViewModel>(factory.GetViewModel(model));
        EXPECT_TRUE(viewModel);
        return viewModel;
    }

    /// A tap on the button as its view would make it.
    void Tap(const std::shared_ptr<ImageButtonExModel>& button) {
        ASSERT_TRUE(button);
        Await(button->RunActionAsync(&anchor));
        js.Run("");
    }

    TestEngine js;
    FooterFactory factory;
    std::shared_ptr<RecordingPageOwner> page = std::make_shared<RecordingPageOwner>();
    std::shared_ptr<RecordingViewServices> views = std::make_shared<RecordingViewServices>();
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService viewServices{Service::ViewServices, views};
    ScopedService navigationService{Service::Navigation, navigation};
    QQuickItem anchor;
    std::shared_ptr<EditService> edits = Make<EditService>();
    ScopedService editService{Service::EditService, edits};
    std::shared_ptr<PopupMenuProvider> popupMenus = Make<PopupMenuProvider>();
    /// What the window shows, kept until it is gone.
    std::vector<std::shared_ptr<QObject>> kept;
    /// Also the theme's colours, which the footers' styles are looked up in.
    TestWindow window;
};

} // namespace Korvid

#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/pages/headers/HeaderTestPage.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/hosting/PageContext.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A window in one of the three forms that headers take.
struct HeaderForm {
    QString Name;
    QSize Size;
    FormFactor Idiom;
};

inline const HeaderForm DesktopForm{u"desktop"_s, {800, 240}, FormFactor::Desktop};
inline const HeaderForm PortraitForm{u"portrait"_s, {390, 320}, FormFactor::Phone};
inline const HeaderForm LandscapeForm{u"landscape"_s, {760, 240}, FormFactor::Phone};

/// A navigation that arrives only when told, while it has a gate.
struct GatedNavigation : FakeNavigation {
    Task<> NavigateToAsync(NavigationUri uri) override {
        Navigations.append(std::move(uri));
        if (Gate)
            co_await Gate->GetTask();
    }
    std::optional<TaskCompletionSource<>> Gate;
};

/// Headers of a page with tabs, shown in a real window of a given form.
class HeaderViewsTest : public testing::Test {
protected:
    void Open(const HeaderForm& form) {
        window.reset();
        window = std::make_unique<TestWindow>(TestWindowOptions{.Size = form.Size, .Idiom = form.Idiom});
    }

    /// The header's model for the script's header object, on `page`.
    template <class ViewModel>
    std::shared_ptr<ViewModel> HeaderOf(const QString& header) {
        model = factory.CreateOrUpdatePageHeaderModel(model, js.Snapshot(header), page);
        return std::dynamic_pointer_cast<ViewModel>(factory.GetPageHeaderViewModel(model));
    }

    /// Shows `view` across the window's width, on a grey ground that shows where the header ends.
    QQuickItem* Show(const QString& view, const std::shared_ptr<QObject>& viewModel) {
        Keep(viewModel);
        QQuickItem* root = window->ShowQml("import Tambrel.Pages\nRectangle { property var shown; color: "
                                           "Theme.Neutral_Intensity300; " +
                                               view.toUtf8() +
                                               " { objectName: 'header'; width: parent.width; "
                                               "viewModel: parent.shown } }",
                                           {{"shown", QVariant::fromValue(viewModel.get())}});
        pageContext->ProvideTo(*root);
        window->Settle();
        return root->childItems().first();
    }

    void SetTabs(const QStringList& captions) {
        ObjectList<ITabModel> tabs;
        for (qsizetype index = 0; index < captions.size(); ++index) {
            tabs.append(Make<HeaderTestTab>(u"t%1"_s.arg(index), captions[index]));
        }
        page->SetTabs(std::move(tabs));
    }

    /// Keeps a view-model until its view is gone.
    void Keep(std::shared_ptr<QObject> object) { kept_.push_back(std::move(object)); }

    QColor Color(ApplicationStyle style) const { return window->Styles().Colors()[style]; }

    void SaveInBothThemes(const QString& name) { window->SaveInBothThemes("pages/headers/" + name); }

    TestEngine js;
    std::shared_ptr<GatedNavigation> navigation = std::make_shared<GatedNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    HeaderFactory factory;
    std::shared_ptr<HeaderTestPage> page = Make<HeaderTestPage>();
    std::shared_ptr<IPageHeaderModel> model;
    /// Gives the headers a back button.
    std::shared_ptr<PageContext> pageContext = [] {
        auto context = Make<PageContext>();
        context->SetBackButtonType(BackButtonType::Back);
        return context;
    }();

private:
    std::vector<std::shared_ptr<QObject>> kept_;

protected:
    std::unique_ptr<TestWindow> window;
};

} // namespace Korvid

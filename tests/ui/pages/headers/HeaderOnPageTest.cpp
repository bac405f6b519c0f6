/*
 * Shows a phone page with a detailed header in a window, drags its list and reads heights, opacity
 * and colours back from the QML items. ShowWithHeader has to run first: it builds the header
 * through a HeaderFactory, hands the view-model to the QML and sets the page pointer that the test
 * reads. In the QML, the page takes its list from the probe, and its header background colour goes
 * to the ShadowContentView around the header's ViewHost.
 */
#include "ui/pages/frame/views/PageViewsTest.h"
#include "ui/pages/headers/HeaderFactory.h"
#include "ui/pages/headers/HeaderTestPage.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {
namespace {

/// A phone's detailed header on a real page view, whose list collapses it.
class HeaderOnPageTest : public PageViewsTest {
protected:
    HeaderOnPageTest() : PageViewsTest({.Size = {390, 700}, .Idiom = FormFactor::Phone}) {}

    // The colour style is inserted as script source, so a caller passes the quotes too, as in
    // "'brand'".
    void ShowWithHeader(const QString& colorStyle) {
        const auto tab = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 40)));
        headerPage->SetTabs({Make<HeaderTestTab>(u"t0"_s, u"Overview"_s), Make<HeaderTestTab>(u"t1"_s, u"Parts"_s)});
        const auto model = headers.CreateOrUpdatePageHeaderModel(
            nullptr,
            js.Snapshot(
                u"({ type: 'detailed', titles: ['P-100', 'Pump', 'Hall 3'], colorStyle: %1 })"_s.arg(colorStyle)),
            headerPage);
        header = headers.GetPageHeaderViewModel(model);
        // QML gets only a raw pointer to the view-model. The header member is destroyed before the
        // members of the base class, among them the window, so the base's list holds a second
        // reference.
        kept.push_back(header);
        probe->SetTabList({tab});
        QQuickItem* root = window.ShowQml(Qml, {{u"probe"_s, QVariant::fromValue<QObject*>(probe.get())},
                                                {u"header"_s, QVariant::fromValue<QObject*>(header.get())}});
        context->ProvideTo(*root);
        // Find looks for the objectName, which is why the QML sets it next to the id.
        page = qobject_cast<BasePage*>(window.Find("page"));
        window.Settle();
    }

    // The colour is looked up at each call, so one style can give a different value after a theme
    // change.
    QColor Color(ApplicationStyle style) const { return window.Styles().Colors()[style]; }
    qreal OpacityOf(const QString& id) { return window.Property(id, "opacity").toReal(); }

    static constexpr char Qml[] = R"(import Tambrel.Controls
import Tambrel.Pages
Item {
    id: root
    property var probe
    property var header
    BasePage {
        id: page
        objectName: "page"
        anchors.fill: parent
        listsSource: root.probe.Tabs
        tabView: tabs
        shadow: shadow
        header: host
        listTemplate: Component { PageListView {} }
        customContentTemplate: Component { PageCustomContentView {} }
        expandedHeaderBackgroundColor: Theme.BrandHeader_Background
        collapsedHeaderBackgroundColor: Theme.Primary_Intensity600
        collapsedHeaderElevation: 4
        PageTabView { id: tabs; objectName: "tabs" }
        ShadowContentView {
            id: shadow
            objectName: "shadow"
            color: page.headerBackgroundColor
            elevation: page.shadowElevation
            ViewHost { id: host; width: parent.width; height: parent.height; viewModel: root.header }
        }
    }
})";

    HeaderFactory headers;
    std::shared_ptr<HeaderTestPage> headerPage = Make<HeaderTestPage>();
    std::shared_ptr<HeaderViewModelBase> header;
    // The lambda runs at once, so the context already has its back button type when a test
    // provides it to the QML root.
    std::shared_ptr<PageContext> context = [] {
        auto context = Make<PageContext>();
        context->SetBackButtonType(BackButtonType::Back);
        return context;
    }();
};

TEST_F(HeaderOnPageTest, ScrollingThePageCollapsesTheHeaderAndMixesItsColour) {
    ShowWithHeader(u"'brand'"_s);
    const auto& collapse = page->HeaderCollapse();
    // The checks for a header part way need room between the two heights, so the test stops here
    // if they differ by 20 or less.
    ASSERT_LT(collapse.HeaderCollapsedHeight(), collapse.HeaderExpandedHeight() - 20);
    EXPECT_EQ(HeaderHeight(), collapse.HeaderExpandedHeight());
    EXPECT_EQ(window.Property("detailedHeader", "backgroundColor").value<QColor>(),
              Color(ApplicationStyle::BrandHeader_Background));
    window.SaveScreenshot("pages/headers/on-page-expanded-light");

    // A short drag leaves the header part way, with the third title fading.
    window.PressAt({195, 500});
    // Ten steps of 0.04 move the finger up by 0.4 of the expand delta: with a delta of 100, from y
    // 500 to 460. The part-way state is checked before the release, because the header snaps
    // afterwards.
    for (int step = 1; step <= 10; ++step)
        window.MoveTo({195, 500 - step * collapse.HeaderExpandDelta() * 0.04});
    window.Settle();
    EXPECT_GT(HeaderHeight(), collapse.HeaderCollapsedHeight());
    EXPECT_LT(HeaderHeight(), collapse.HeaderExpandedHeight());
    EXPECT_GT(OpacityOf("title3"), 0);
    EXPECT_LT(OpacityOf("title3"), 1);
    // The release is at the point of the last move, so it adds no further scrolling.
    window.ReleaseAt({195, 500 - collapse.HeaderExpandDelta() * 0.4});
    WaitForSnap();

    // A long one collapses it, in the page's collapsed colour.
    window.Drag({195, 550}, {195, 150}, 20);
    WaitForSnap();
    EXPECT_EQ(HeaderHeight(), collapse.HeaderCollapsedHeight());
    EXPECT_NEAR(OpacityOf("title3"), 0, 0.001);
    EXPECT_EQ(window.Property("detailedHeader", "backgroundColor").value<QColor>(),
              Color(ApplicationStyle::Primary_Intensity600));
    window.SaveScreenshot("pages/headers/on-page-collapsed-light");

    // A theme change leaves the header in the page's colour, now of the dark theme.
    window.Device().SetTheme(Theme::Dark);
    window.Settle();
    // The style is the same as before the theme change, but Color now reads it from the dark
    // theme, so a header that kept its light colour would fail if the two differ.
    EXPECT_EQ(window.Property("detailedHeader", "backgroundColor").value<QColor>(),
              Color(ApplicationStyle::Primary_Intensity600));
    window.SaveScreenshot("pages/headers/on-page-collapsed-dark");
}

} // namespace
} // namespace Korvid

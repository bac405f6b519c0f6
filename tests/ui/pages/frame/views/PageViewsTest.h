#pragma once

#include "support/core/Await.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/segments/SegmentsTest.h"

namespace Korvid {

/// What a page view binds to of its page's view-model: the tabs and the selected one.
class PageProbe : public ObservableObject {
    Q_OBJECT
    STORED_VALUE(Quillmark::ObjectList<ObservableObject>, TabList)
    DERIVED_LIST(ObservableObject, Tabs, TabList())
    STORED_PROPERTY(int, SelectedTabIndex, 0)
    STORED_PROPERTY(QString, TargetElementId)
};

/// A page view of real tabs, in a real window, with a header that collapses from 160 to 56.
class PageViewsTest : public SegmentsTest {
protected:
    explicit PageViewsTest(const TestWindowOptions& options = {}) : SegmentsTest(options) {}

    std::shared_ptr<TabViewModel> TabViewModelOf(const QString& children) {
        tabs.push_back(TabOf(children));
        return std::dynamic_pointer_cast<TabViewModel>(TabViewModel::Create(tabs.back()));
    }

    /// Shows the page with these tabs.
    BasePage& Show(Quillmark::ObjectList<ObservableObject> tabViewModels) {
        probe->SetTabList(std::move(tabViewModels));
        window.ShowQml(PageQml, {{u"probe"_s, QVariant::fromValue<QObject*>(probe.get())}});
        page = qobject_cast<BasePage*>(window.Find("page"));
        return *page;
    }

    QQuickItem* ScrollView() {
        return page->TabView()->Tabs()[page->TabView()->SelectedIndex()]->findChild<QQuickItem*>(u"ScrollView"_s);
    }
    qreal ContentY() { return ScrollView()->property("contentY").toReal(); }
    qreal HeaderHeight() { return window.BoundsOf("shadow").height(); }
    /// Until the header lies flat, expanded or collapsed, as a snap leaves it.
    void WaitForSnap() {
        WaitUntil([&] {
            window.Settle();
            const auto& header = page->HeaderCollapse();
            return HeaderHeight() == header.HeaderExpandedHeight() || HeaderHeight() == header.HeaderCollapsedHeight();
        });
    }

    static constexpr char PageQml[] = R"(import Tambrel.Controls
import Tambrel.Pages
Item {
    id: root
    property var probe
    BasePage {
        id: page
        objectName: "page"
        anchors.fill: parent
        listsSource: root.probe.Tabs
        targetElementId: root.probe.TargetElementId
        tabView: tabs
        shadow: shadow
        header: header
        listTemplate: Component { PageListView {} }
        customContentTemplate: Component { PageCustomContentView {} }
        expandedHeaderBackgroundColor: Theme.Primary_Intensity100
        collapsedHeaderBackgroundColor: Theme.General_IntensityWhiteX1
        expandedHeaderElevation: 0
        collapsedHeaderElevation: 4
        PageTabView {
            id: tabs
            objectName: "tabs"
            selectedIndex: root.probe.SelectedTabIndex
        }
        ShadowContentView {
            id: shadow
            objectName: "shadow"
            color: page.headerBackgroundColor
            elevation: page.shadowElevation
            DynamicCollapseView {
                id: header
                objectName: "header"
                width: parent.width; height: parent.height
                rows: 2; columns: 2; fillColumn: 1
                Rectangle {
                    objectName: "back"; implicitWidth: 40; implicitHeight: 40; radius: 20; color: Theme.Primary_Intensity500
                    DynamicCollapseView.expandedLayout: DynamicLayout { margins: 8 }
                }
                AppLabel {
                    objectName: "title"; text: "Pumps of the northern quarter"; color: Theme.Neutral_Intensity900
                    DynamicCollapseView.expandedLayout: DynamicLayout {
                        row: 1; columnSpan: 2; fontSize: 32; leftMargin: 16; topMargin: 24; bottomMargin: 40; horizontalOptions: "Start"
                    }
                    DynamicCollapseView.collapsedLayout: DynamicLayout {
                        column: 1; fontSize: 16; leftMargin: 8; horizontalOptions: "Start"; verticalOptions: "Center"
                    }
                }
            }
        }
    }
})";

    std::vector<std::shared_ptr<TabModel>> tabs;
    std::shared_ptr<PageProbe> probe = Make<PageProbe>();
    BasePage* page = nullptr;
};

} // namespace Korvid

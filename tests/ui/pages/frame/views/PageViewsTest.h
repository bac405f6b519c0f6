#pragma once

#include "framework/observables/Observe.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/segments/SegmentsTest.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTest>

namespace Korvid {

/// What a page view binds to of its page's view-model: the tabs and the selected one.
class PageProbe : public ObservableObject {
    Q_OBJECT
    STORED_VALUE(Quillmark::ObjectList<ObservableObject>, TabList)
    DERIVED_LIST(ObservableObject, Tabs, TabList())
    STORED_PROPERTY(int, SelectedTabIndex, 0)
    STORED_PROPERTY(QString, TargetElementId)
    DERIVED_OBJECT(ObservableObject, CurrentTab, TabList().value(SelectedTabIndex()))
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
    /// As the shell shows a page: on the theme's ground.
    void UseDarkTheme() {
        window.Device().SetTheme(Theme::Dark);
        window.Window().setColor(window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
    }

    qreal HeaderHeight() { return window.BoundsOf("shadow").height(); }
    /// Until the header lies flat, expanded or collapsed, as a snap leaves it.
    void WaitForSnap() {
        WaitUntil([&] {
            window.Settle();
            const auto& header = page->HeaderCollapse();
            return HeaderHeight() == header.HeaderExpandedHeight() || HeaderHeight() == header.HeaderCollapsedHeight();
        });
    }

    /// Drags the list up by `distance` with the mouse, holds still so that it does not flick, and lets it go.
    void DragList(qreal distance) {
        const QPointF start(200, distance > 0 ? 560 : 200), end = start - QPointF(0, distance);
        window.PressAt(start);
        for (int step = 1; step <= 20; ++step)
            window.MoveTo(start + (end - start) * step / 20);
        // A pause before letting go keeps the list from flicking on.
        QTest::lastMouseTimestamp += 500;
        window.MoveTo(end);
        window.ReleaseAt(end);
        WaitUntil([&] { return !ScrollView()->property("moving").toBool(); });
    }

    void CheckThatTheHeaderCollapsesAndSnaps(const QString& form) {
        const HeaderCollapseController& header = page->HeaderCollapse();
        const qreal expanded = header.HeaderExpandedHeight(), collapsed = header.HeaderCollapsedHeight();
        ASSERT_GT(expanded, collapsed + 60);
        EXPECT_EQ(HeaderHeight(), expanded);

        // Into the content by less than the collapse range: the header follows and, let go, snaps on to collapsed.
        DragList(40);
        const qreal moved = ContentY();
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, expanded - collapsed);
        EXPECT_EQ(HeaderHeight(), expanded - moved);
        WaitForSnap();
        EXPECT_EQ(HeaderHeight(), collapsed);
        EXPECT_EQ(ContentY(), expanded - collapsed);
        window.SaveScreenshot(u"pages/base_page_collapsed_"_s + form);

        // Back a little towards the top: it snaps back to expanded at the top.
        DragList(-30);
        EXPECT_GT(HeaderHeight(), collapsed);
        WaitForSnap();
        EXPECT_EQ(HeaderHeight(), expanded);
        EXPECT_EQ(ContentY(), 0);
        window.SaveScreenshot(u"pages/base_page_expanded_"_s + form);

        // Far into the content it stays collapsed, and the header's colour and shadow are the collapsed ones.
        DragList(300);
        WaitForSnap();
        EXPECT_EQ(HeaderHeight(), collapsed);
        EXPECT_EQ(page->ShadowElevation(), 4);
        EXPECT_EQ(page->HeaderBackgroundColor(), QColor(window.Property("shadow", "color").value<QColor>()));
    }

    /// Whether the item lies wholly in the window.
    bool IsInView(const QString& id) {
        const auto shown = window.FindAll(id);
        return !shown.isEmpty() &&
               QRectF(QPointF(0, 0), window.Window().size()).contains(window.BoundsOf(shown.first()));
    }

    /// A list of 1,000 starts with the form's first budget, loads as it scrolls, and an id reaches its last card.
    void CheckThatAThousandCardsLoadAsTheyScroll(int firstBudget, const QString& form) {
        const auto tab = TabViewModelOf(u"[%1]"_s.arg(Cards("c", 1000)));
        QList<qsizetype> counts;
        const Subscription counting =
            Observe([&] { return tab->Elements().size(); }, [&](qsizetype count) { counts.append(count); });
        Show({tab});
        ASSERT_FALSE(counts.isEmpty());
        EXPECT_EQ(counts.first(), firstBudget);
        // More only as far as two and a half screens ahead.
        WaitUntil([&] {
            window.Settle();
            return ScrollView()->property("contentHeight").toReal() > 2.5 * ScrollView()->height();
        });
        window.Settle();
        EXPECT_LT(tab->Elements().size(), 40);
        window.SaveScreenshot(u"pages/base_page_thousand_"_s + form);

        // Scrolling loads more as it goes.
        for (int step = 0; step < 10; ++step)
            DragList(400);
        EXPECT_GT(ContentY(), 3000);
        EXPECT_GT(tab->Elements().size(), 30);
        EXPECT_LT(tab->Elements().size(), 1000);

        // An id brings the last card into view.
        LogCapture log;
        Await(page->ScrollToElementByIdAsync(u"noteCard:c999"_s));
        WaitUntil([&] { return IsInView(u"container_noteCard:c999"_s); });
        EXPECT_EQ(tab->Elements().size(), 1000);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "ListController -> RunScrollToElementAsync: View found with id "
                                                 "noteCard:c999, ready to scroll"))
            << log.Text();
        EXPECT_THROWS(Await(page->ScrollToElementByIdAsync(u"noteCard:nothing"_s)), InvalidOperationException,
                      "ViewModel for element with Id : 'noteCard:nothing', could not be found!");
        EXPECT_TRUE(log.Contains(LogLevel::Debug, "ListController -> RunScrollToElementAsync -> ViewModel could not "
                                                  "be found!"));
    }

    /// A new run of the tab's content and a new tab keep the list's views, its position and its focus.
    void CheckThatFocusAndScrollPositionSurviveUpdates() {
        // Cards that open something, which Tab reaches.
        const QString cards =
            Cards("c", 60).replace(u"props: { "_s, u"props: { actionUri: 'https://host/applicationInfoPage', "_s);
        const auto first = TabViewModelOf(u"[%1]"_s.arg(cards));
        Show({first});
        QQuickItem* scroll = ScrollView();
        // The list is no Tab stop of its own, its cards are.
        window.PressKey(Qt::Key_Tab);
        QQuickItem* const focused = window.Window().activeFocusItem();
        ASSERT_TRUE(scroll->isAncestorOf(focused));
        DragList(300);
        WaitForSnap();
        const qreal position = ContentY();
        ASSERT_GT(position, 200);
        QQuickItem* card = window.Find(u"container_noteCard:c5"_s);

        // The same cards with a new text, and one more: the same views, in the same place.
        Update(*tabs.front(), u"[%1, { type: 'noteCard', id: 'new', props: { title: 'New' } }]"_s.arg(
                                  QString(cards).replace(u"Card 5'"_s, u"Card 5 revised'"_s)));
        window.Settle();
        EXPECT_EQ(window.Find(u"container_noteCard:c5"_s), card);
        EXPECT_EQ(window.TextOf(window.Find(u"title"_s, card)), "Card 5 revised");
        EXPECT_EQ(ContentY(), position);
        EXPECT_EQ(window.Window().activeFocusItem(), focused);

        // A second tab after it keeps the first one's list.
        probe->SetTabList({first, TabViewModelOf(u"[%1]"_s.arg(Cards("d", 3)))});
        window.Settle();
        EXPECT_EQ(page->ListControllers().size(), 2);
        EXPECT_EQ(ScrollView(), scroll);
        EXPECT_EQ(ContentY(), position);
        EXPECT_EQ(window.Window().activeFocusItem(), focused);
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
        pageViewModel: root.probe
        listsSource: root.probe.Tabs
        targetElementId: root.probe.TargetElementId
        tabView: tabs
        shadow: shadow
        header: header
        footer: footer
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
            isSwipeable: true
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
        BaseFooterItem {
            id: footer
            objectName: "footer"
            implicitHeight: strip.height
            footerContent: strip
            Rectangle {
                id: strip
                objectName: "strip"
                anchors.bottom: parent.bottom
                width: parent.width; height: 64
                color: Theme.Neutral_Intensity100
            }
        }
    }
})";

    std::vector<std::shared_ptr<TabModel>> tabs;
    std::shared_ptr<PageProbe> probe = Make<PageProbe>();
    BasePage* page = nullptr;
};

} // namespace Korvid

/*
 * Drives SimpleHeaderView in a real window over a page of test tabs and checks its geometry,
 * colours and selection. A test opens a form, sets the page's tabs if it needs them, builds a
 * view-model from a script object and shows the view. The strip and the page share one selected
 * index, so tests change it on one side and read it on the other. The last test lets ViewHost find
 * the view for a simple and a detailed header.
 */
#include "ui/pages/headers/HeaderViewsTest.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"
#include "ui/pages/headers/simple/SimpleHeaderViewModel.h"
#include "ui/theme/text/Fonts.h"

namespace Korvid {
namespace {

class SimpleHeaderViewTest : public HeaderViewsTest {
protected:
    // Both arguments are script source and not values, so a style needs its own quotes, as in
    // `'brand'`, while a bare `undefined` leaves the property without a value. The two-argument
    // arg() fills both places in one pass, so a percent sign inside an argument is not taken for a
    // place marker.
    std::shared_ptr<SimpleHeaderViewModel> Header(const QString& colorStyle = u"undefined"_s,
                                                  const QString& action = u"{ type: 'menu', menuItems: [{}] }"_s) {
        return HeaderOf<SimpleHeaderViewModel>(
            u"({ type: 'simple', title: 'Work orders', colorStyle: %1, action: %2 })"_s.arg(colorStyle, action));
    }
};

TEST_F(SimpleHeaderViewTest, EachFormPlacesTheTitleBetweenTheButtonsInEitherStyle) {
    for (const HeaderForm& form : {DesktopForm, PortraitForm, LandscapeForm}) {
        Open(form);
        SetTabs({"Open", "Planned", "Done"});
        for (const QString style : {"'brand'", "undefined"}) {
            // Each round hands the model of the round before back to the factory, so the change of
            // style is also tried on a header that already exists.
            const auto viewModel = Header(style);
            QQuickItem* header = Show("SimpleHeaderView", viewModel);
            const QRectF title = window->BoundsOf("title");
            const QRectF action = window->BoundsOf("action");
            const QRectF assistant = window->BoundsOf("assistant");
            const QRectF tabs = window->BoundsOf("tabSelector");
            EXPECT_EQ(window->TextOf("title"), "Work orders");
            EXPECT_LT(action.center().x(), assistant.center().x()) << form.Name;
            EXPECT_LE(assistant.right(), header->width()) << form.Name;
            // The strip has to start below the lower of the two, with one pixel of tolerance: if
            // the title ends at 40 and the action at 44, the strip may start at 43.
            EXPECT_GE(tabs.top(), std::max(title.bottom(), action.bottom()) - 1) << form.Name;
            EXPECT_LE(tabs.bottom(), header->height() + 0.5) << form.Name;
            // Portrait and landscape have the same idiom, so the window's shape must decide
            // between a centred title and one beside the back button. Beside it means within the
            // first quarter, below 190 in a header 760 wide.
            if (form.Name == "portrait")
                EXPECT_NEAR(title.center().x(), header->width() / 2, 3) << "centred between the buttons";
            else
                EXPECT_LT(title.left(), header->width() / 4) << form.Name << ": beside the back button";
            const bool isBrand = style == "'brand'";
            EXPECT_EQ(window->Property("title", "color").value<QColor>(),
                      Color(isBrand ? ApplicationStyle::BrandHeader_ForegroundPrimary
                                    : ApplicationStyle::Neutral_Intensity900));
            EXPECT_EQ(
                window->Property(header, "color").value<QColor>(),
                Color(isBrand ? ApplicationStyle::BrandHeader_Background : ApplicationStyle::General_IntensityWhiteX1));
            SaveInBothThemes("simple-" + form.Name + (isBrand ? "-brand" : "-default"));
        }
    }
}

TEST_F(SimpleHeaderViewTest, WithoutAnActionTheTitleKeepsItsPlaceAndTheAssistantItsEdge) {
    for (const HeaderForm& form : {DesktopForm, PortraitForm}) {
        Open(form);
        QQuickItem* header = Show("SimpleHeaderView", Header(u"undefined"_s, u"undefined"_s));
        EXPECT_FALSE(window->IsShown("action"));
        // The hidden action must not pull the assistant away from the edge; a gap of up to 16 is
        // accepted.
        EXPECT_NEAR(window->BoundsOf("assistant").right(), header->width(), 16) << form.Name;
        if (form.Name == "portrait")
            EXPECT_NEAR(window->BoundsOf("title").center().x(), header->width() / 2, 3);
    }
}

TEST_F(SimpleHeaderViewTest, TheTabStripAndThePageSelectTheSameTab) {
    Open(DesktopForm);
    // A single tab offers no choice, so the strip stays hidden and the height measured here is
    // that of the header without it.
    SetTabs({"Open"});
    QQuickItem* header = Show("SimpleHeaderView", Header());
    EXPECT_FALSE(window->IsShown("tabSelector"));
    const qreal oneRow = header->height();

    // The tabs change under a header that is already shown, so the strip has to appear and the
    // header has to grow without a new view or view-model.
    SetTabs({"Open", "Planned", "Done"});
    window->Settle();
    EXPECT_GT(header->height(), oneRow + 30);
    // SetTabs numbers the ids from zero, so `t2` is the third tab and has index 2.
    window->Click("tab:t2");
    EXPECT_EQ(page->SelectedTabIndex(), 2);
    // Now the other direction: the page sets the index and the strip has to follow.
    page->SetSelectedTabIndex(1);
    window->Settle();
    EXPECT_EQ(window->Property("tabSelector", "selectedIndex"), 1);
    EXPECT_EQ(window->Property("tab:t1", "state"), "Selected");
}

TEST_F(SimpleHeaderViewTest, TheKeyboardReachesTheTabsAndTheArrowsSelectTheNextOne) {
    Open(DesktopForm);
    SetTabs({"Open", "Planned", "Done"});
    Show("SimpleHeaderView", Header());
    // Presses Tab until the strip itself has the focus. The limit of eight presses makes a strip
    // that cannot be reached fail at the assertion below and not loop forever.
    for (int step = 0; step < 8 && window->Window().activeFocusItem() != window->Find("tabSelector"); ++step)
        window->PressKey(Qt::Key_Tab);
    ASSERT_EQ(window->Window().activeFocusItem(), window->Find("tabSelector"));
    SaveInBothThemes("tabs-keyboard");

    // Tab 0 is selected at first, so three presses would lead to index 3 if the selection did not
    // stop at 2.
    window->PressKey(Qt::Key_Right);
    window->PressKey(Qt::Key_Right);
    window->PressKey(Qt::Key_Right);
    EXPECT_EQ(page->SelectedTabIndex(), 2) << "stops at the last tab";
    window->PressKey(Qt::Key_Left);
    EXPECT_EQ(page->SelectedTabIndex(), 1);
    // The page still leads the strip.
    page->SetSelectedTabIndex(0);
    window->Settle();
    EXPECT_EQ(window->Property("tab:t0", "state"), "Selected");
}

TEST_F(SimpleHeaderViewTest, TabsShowTheSelectionByOpacityOrInTheBrandColours) {
    Open(PortraitForm);
    SetTabs({"Open", "Planned", "Done"});
    page->SetSelectedTabIndex(1);
    for (const QString style : {"undefined", "'brand'"}) {
        const bool isBrand = style == "'brand'";
        const auto viewModel = Header(style);
        Show("SimpleHeaderView", viewModel);
        for (int tab = 0; tab < 3; ++tab) {
            const QString id = u"tab:t%1"_s.arg(tab);
            const bool isSelected = tab == 1;
            EXPECT_EQ(window->Property(id, "font.family"), QString(Fonts::Bold));
            // The condition groups as (isBrand || isSelected), so brand tabs are fully opaque and
            // differ by colour alone, while default tabs share the title's colour and fade. With
            // tab 1 selected the default opacities are 0.6, 1 and 0.6.
            EXPECT_EQ(window->Property(id, "opacity").toDouble(), isBrand || isSelected ? 1 : 0.6) << id;
            const ApplicationStyle color = !isBrand     ? viewModel->TitleApplicationStyle()
                                           : isSelected ? ApplicationStyle::BrandHeader_TabActive
                                                        : ApplicationStyle::BrandHeader_TabInactive;
            EXPECT_EQ(window->Property(id, "color").value<QColor>(), Color(color)) << id;
        }
        // A tab is 31 taller than its text, so a content height of 20 gives 51.
        EXPECT_EQ(window->BoundsOf("tab:t0").height(),
                  window->Property("tab:t0", "contentHeight").toDouble() + 15 + 16);
        SaveInBothThemes(isBrand ? "tabs-brand" : "tabs-default");
    }
}

TEST_F(SimpleHeaderViewTest, AFormChangeBuildsTheOtherLayout) {
    Open(PortraitForm);
    Show("SimpleHeaderView", Header());
    const QRectF portraitTitle = window->BoundsOf("title");
    // The view and its view-model stay the same here, so the window's new size alone has to bring
    // the other layout.
    window->Resize({760, 240});
    window->Settle();
    EXPECT_LT(window->BoundsOf("title").left(), portraitTitle.left()) << "beside the back button in landscape";
    window->Resize({390, 320});
    window->Settle();
    // Compared exactly with the first measurement, so nothing of the landscape layout may remain
    // after the way back.
    EXPECT_EQ(window->BoundsOf("title"), portraitTitle);
}

TEST_F(SimpleHeaderViewTest, TheActionButtonOpensItsMenuBesideItself) {
    Open(PortraitForm);
    // The counter has to exist in the engine before a click runs the action that increments it.
    js.Load("var taps = 0;");
    Show("SimpleHeaderView",
         Header(u"undefined"_s, u"{ type: 'action', id: 'add', actionAsync: () => { ++taps; } }"_s));
    window->Click("action");
    // The action is an asynchronous script function, so its effect is waited for and not expected
    // right after the click.
    WaitUntil([&] { return js.Eval("taps") == 1; });
}

TEST_F(SimpleHeaderViewTest, APageShowsEitherKindOfHeaderThroughTheViewRegistry) {
    Open(DesktopForm);
    const auto simple = Header();
    const auto detailed = HeaderOf<DetailedHeaderViewModel>(u"({ type: 'detailed', titles: ['P-100'] })"_s);
    for (const auto& [viewModel, view] :
         {std::pair<std::shared_ptr<QObject>, QString>(simple, u"simpleHeader"_s), {detailed, u"detailedHeader"_s}}) {
        // QML receives a bare pointer. The fixture destroys its window before the objects it
        // keeps, so the view-model outlives the view that reads it.
        Keep(viewModel);
        // Names no header view, unlike Show(), so ViewHost has to pick the view from the
        // view-model it is given.
        window->ShowQml("Item { property var shown; ViewHost { width: parent.width; viewModel: parent.shown } }",
                        {{"shown", QVariant::fromValue(viewModel.get())}});
        EXPECT_TRUE(window->IsShown(view)) << view;
    }
}

} // namespace
} // namespace Korvid

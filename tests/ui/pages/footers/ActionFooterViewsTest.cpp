#include "support/logging/LogCapture.h"
#include "support/ui/WindowForm.h"
#include "ui/pages/footers/FooterViewsTest.h"
#include "ui/theme/tracking/IUsageTracker.h"

#include <QAccessible>

namespace Korvid {
namespace {

const WindowForm Forms[] = {
    {"desktop", {.Size = {1024, 600}}},
    {"phone-portrait", {.Size = {390, 760}, .Idiom = FormFactor::Phone}},
    {"phone-landscape", {.Size = {760, 390}, .Idiom = FormFactor::Phone}},
};

/// A footer kind, with the automation ids of its two side buttons.
struct Kind {
    QString Type, MenuKey, ActionKey, MenuButton, ActionButton;
};

const Kind Kinds[] = {
    {"actionMenuFooter", "menu", "secondaryAction", "menuItems", "secondaryAction"},
    {"actionFooterSmall", "leftOuterAction", "rightOuterAction", "leftOuterAction", "rightOuterAction"},
};

class ActionFooterViewsTest : public FooterViewsTest, public testing::WithParamInterface<std::tuple<Kind, WindowForm>> {
protected:
    ActionFooterViewsTest() : FooterViewsTest(std::get<WindowForm>(GetParam()).Window) { js.Load("var taps = [];"); }

    QString Footer() const {
        const Kind& kind = std::get<Kind>(GetParam());
        return "({ type: '" + kind.Type + R"(', primaryAction: { caption: 'Complete order', icon: 'stock-Check',
            colorStyle: 'positive', actionAsync: () => taps.push('primary') }, )" +
               kind.MenuKey + R"(: { caption: 'More', items: [
                { id: 'print', caption: 'Print order', actionAsync: () => taps.push('print') },
                { id: 'copy', caption: 'Copy order', actionAsync: () => taps.push('copy') }] }, )" +
               kind.ActionKey + R"(: { caption: 'Share', icon: 'stock-ArrowUpRight', menuItems: [
                { id: 'mail', caption: 'By mail', actionAsync: () => taps.push('mail') }] } }))";
    }

    QString Name(const QString& what) const {
        return std::get<Kind>(GetParam()).Type + "-" + what + std::get<WindowForm>(GetParam()).Name;
    }

    /// Taps the entry of the open menu and waits until its script has run.
    void Choose(const QString& caption, const QString& taps) {
        WaitForMenu();
        window.Click(window.FindText(caption));
        WaitUntil([&] { return js.Eval("taps.join()") == taps; });
        window.WaitUntilGone("popupMenu");
    }
};

TEST_P(ActionFooterViewsTest, OpensTheMenusOfBothSideButtonsWhereTheyWereTapped) {
    const Kind& kind = std::get<Kind>(GetParam());
    ShowFooter(Apply(Footer()));
    SaveInBothThemes(Name(""));

    window.Click(kind.MenuButton);
    WaitForMenu();
    SaveInBothThemes(Name("menu-"));
    Choose("Print order", "print");

    window.Click(kind.ActionButton);
    Choose("By mail", "print,mail");
    ASSERT_EQ(views->Menus.size(), 2u);
    EXPECT_EQ(views->Menus[0].Anchor, window.Find(kind.MenuButton));
    EXPECT_EQ(views->Menus[1].Anchor, window.Find(kind.ActionButton));

    window.Click("primaryAction");
    WaitUntil([&] { return js.Eval("taps.join()") == "print,mail,primary"; });
    // The action holds its block on input until its script call has returned.
    WaitUntil([&] { return navigation->InputBlocks == 0; });
}

// A page often gives its footer's texts only at a later run: the side buttons then grow to show them in full.
TEST_P(ActionFooterViewsTest, ShowsTheCaptionsOfTheSideButtonsThatALaterUpdateGives) {
    const Kind& kind = std::get<Kind>(GetParam());
    const auto model = Apply(QString(Footer()).replace("caption: 'More'", "caption: ''").replace("'Share'", "''"));
    ShowFooter(model);
    ASSERT_TRUE(window.FindAll("caption", window.Find(kind.MenuButton)).isEmpty());
    Apply(Footer(), model);

    for (const auto& [button, caption] : {std::pair{kind.MenuButton, "More"}, std::pair{kind.ActionButton, "Share"}}) {
        const auto captions = window.FindAll("caption", window.Find(button));
        ASSERT_EQ(captions.size(), 1u) << button;
        EXPECT_EQ(window.TextOf(captions[0]), caption);
        EXPECT_FALSE(window.Property(captions[0], "truncated").toBool()) << button;
        EXPECT_TRUE(window.BoundsOf(button).contains(window.BoundsOf(captions[0]))) << button;
    }
    SaveInBothThemes(Name("late-captions-"));
}

// What a screen reader says of a side button is its caption, also where the footer is too narrow to show it, as on a
// page beside the menu's rail on a laptop of 1280x800 at 200 %.
TEST_P(ActionFooterViewsTest, EachSideButtonKeepsItsCaptionAsItsName) {
    const Kind& kind = std::get<Kind>(GetParam());
    const bool isNarrow = std::get<WindowForm>(GetParam()).Name == "desktop";
    if (isNarrow)
        window.Resize({560, 400});
    ShowFooter(Apply(Footer()));
    if (isNarrow)
        SaveInBothThemes(Name("narrow-"));
    for (const auto& [button, caption] : {std::pair{kind.MenuButton, "More"}, std::pair{kind.ActionButton, "Share"}}) {
        if (isNarrow)
            EXPECT_TRUE(window.FindAll("caption", window.Find(button)).isEmpty()) << button;
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(window.Find(button));
        ASSERT_NE(accessible, nullptr) << button;
        EXPECT_EQ(accessible->text(QAccessible::Name), caption) << button;
    }
}

// On a phone a side button takes the whole height of the footer's row, 8 inside its edges, so that a tap anywhere
// beside the primary action reaches it; a small-action footer's upright buttons take their whole column too.
TEST_P(ActionFooterViewsTest, APhonesSideButtonsFillTheirPartOfTheRow) {
    const auto& [kind, form] = GetParam();
    if (form.Name == "desktop")
        GTEST_SKIP() << "a desktop row sizes its side buttons to their content";
    ShowFooter(Apply(Footer()));
    const QRectF footer = window.BoundsOf(kind.Type);
    const bool fillsColumn = kind.Type == "actionFooterSmall" && form.Name == "phone-portrait";
    for (const QString& button : {kind.MenuButton, kind.ActionButton}) {
        const QRectF bounds = window.BoundsOf(button);
        EXPECT_EQ(bounds.top(), footer.top() + 8) << button;
        EXPECT_EQ(bounds.bottom(), footer.bottom() - 8) << button;
        if (fillsColumn)
            EXPECT_EQ(bounds.width(), (footer.width() - 32) / 3) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(, ActionFooterViewsTest, testing::Combine(testing::ValuesIn(Kinds), testing::ValuesIn(Forms)),
                         [](const auto& info) {
                             QString name =
                                 std::get<Kind>(info.param).Type + "_" + std::get<WindowForm>(info.param).Name;
                             return name.replace('-', '_').toStdString();
                         });

using DesktopActionMenuFooterTest = FooterViewsTest;

// On a large screen the primary action stands 8 above and below in the full row, 7 above and 8 below in the narrow
// one, and the footer is as high as that asks.
TEST_F(DesktopActionMenuFooterTest, LeavesTheRoomOfEachRowAroundThePrimaryAction) {
    for (const auto& [width, above] : {std::pair{1024, 8.0}, std::pair{560, 7.0}}) {
        SCOPED_TRACE(width);
        window.Resize({width, 600});
        ShowFooter(Apply(uR"(({ type: 'actionMenuFooter', primaryAction: { caption: 'Complete order',
            actionAsync: () => {} }, menu: { caption: 'More', items: [] },
            secondaryAction: { caption: 'Share', icon: 'stock-ArrowUpRight', actionAsync: () => {} } }))"_s));
        const QRectF footer = window.BoundsOf(u"actionMenuFooter"_s);
        const QRectF primary = window.BoundsOf(u"primaryAction"_s);
        EXPECT_EQ(primary.top() - footer.top(), above);
        EXPECT_EQ(footer.bottom() - primary.bottom(), 8.0);
    }
}

/// Writes each report of a tapped control to the log.
class LoggingTracker : public IUsageTracker {
public:
    void TrackButton(const QString& id, const QString&) override { Log::LogInfo("tapped {}", id); }
    void TrackCard(const QString&, const QString&) override {}
    void TrackTab(const QString&, const QString&, const QString&) override {}
    void TrackSwitch(const QString&, const QString&, const QString&) override {}
    void TrackCheckBox(const QString&, const QString&, const QString&) override {}
};

using FooterTrackingTest = FooterViewsTest;

TEST_F(FooterTrackingTest, ReportsTheTapsOfTheMenuAndThePrimaryActionButNotOfTheSecondaryAction) {
    const LogCapture log;
    const ScopedService tracker(Service::UsageTracker, std::make_shared<LoggingTracker>());
    js.Load("var taps = [];");
    ShowFooter(
        Apply(R"(({ type: 'actionMenuFooter', primaryAction: { caption: 'Done', actionAsync: () => taps.push('done') },
        menu: { caption: 'More', items: [] }, secondaryAction: { caption: 'Print', actionAsync: () => taps.push('print') } }))"));
    window.Click("secondaryAction");
    window.Click("primaryAction");
    WaitUntil([&] { return js.Eval("taps.join()") == "print,done" && log.Contains("tapped"); });
    const QStringList reports = log.Messages(LogLevel::Info).filter("tapped");
    ASSERT_EQ(reports.size(), 1) << reports.join(", ").toStdString();
    EXPECT_TRUE(reports[0].contains("primaryAction")) << reports[0].toStdString();
}

class SimpleFooterViewTest : public FooterViewsTest, public testing::WithParamInterface<WindowForm> {
protected:
    SimpleFooterViewTest() : FooterViewsTest(GetParam().Window) {}
};

TEST_P(SimpleFooterViewTest, ShowsItsPrimaryActionAndAnEmptyFooterShowsNothing) {
    js.Load("var saves = 0;");
    ShowFooter(Apply("({ type: 'simpleFooter', primaryAction: { caption: 'Save', actionAsync: () => ++saves } })"));
    SaveInBothThemes("simple-" + GetParam().Name);
    const QRectF button = window.BoundsOf("primaryAction");
    EXPECT_GE(button.width(), 160);
    EXPECT_LE(button.width(), 400);
    window.Click("primaryAction");
    WaitUntil([&] { return js.Eval("saves") == 1; });

    ShowFooter(factory.CreateOrUpdatePageFooterModel(nullptr, nullptr));
    EXPECT_EQ(window.Find("pageFooter")->height(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SimpleFooterViewTest, testing::ValuesIn(Forms), WindowFormName);

} // namespace
} // namespace Korvid

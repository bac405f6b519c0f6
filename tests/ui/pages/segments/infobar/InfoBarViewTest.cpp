/*
 * Shows an info bar in a footer at the bottom of the window and checks its fade, texts and layout,
 * on a desktop and on a phone. SetUp loads the page and fills `root`; Show then creates or updates
 * the one model, gets a view model for it and sets that as the page's infoBar, which the ViewHost
 * presents.
 */
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/infobar/InfoBarFactory.h"
#include "ui/pages/segments/infobar/InfoListViewModel.h"

#include <QElapsedTimer>
#include <QQuickItem>

namespace Korvid {
namespace {

/// The info bar as a page's footer shows it: through the view registry, at the bottom of the window.
class InfoBarViewTest : public SegmentExtrasTest {
protected:
    using SegmentExtrasTest::SegmentExtrasTest;

    // The footer takes its height from the host, so it closes to 0 when there is no info bar to
    // show.
    void SetUp() override {
        root = window.ShowQml(R"(
            Rectangle {
                id: root
                property QtObject infoBar: null
                color: Theme.Neutral_Intensity100
                AppLabel { x: 16; y: 16; text: "Time sheet"; font.family: Fonts.Bold }
                Rectangle {
                    objectName: "footer"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: host.height
                    color: Theme.General_IntensityWhiteX1
                    ViewHost { id: host; width: parent.width; viewModel: root.infoBar }
                }
            })");
    }

    /// Shows the info bar of a tab's `infoBar` prop, as the footer does on each change of it.
    void Show(const QString& props) {
        // The first call passes a null model and gets a new one; later calls pass that model back
        // and update it.
        model = InfoBarFactory::CreateOrUpdateInfoBarModel(js.Snapshot(props), model);
        auto viewModel = InfoBarFactory::GetInfoBarViewModel(model);
        // The QML property holds a bare pointer. Earlier view models stay in the list too, so one
        // that is being replaced still exists while the view changes over.
        kept.push_back(viewModel);
        root->setProperty("infoBar", QVariant::fromValue(static_cast<QObject*>(viewModel.get())));
    }

    QQuickItem* root = nullptr;
    std::shared_ptr<IInfoBarModel> model;
};

TEST_F(InfoBarViewTest, EachNewInfoBarFadesInAndNoneLeavesAtOnce) {
    Show(R"(({ type: 'list', list: [{ id: 'hours', caption: 'Hours', value: '7.5 h', highlighted: true },
                                    { id: 'status', caption: 'Status', value: 'Submitted' }] }))");
    QQuickItem* first = window.Find("InfoBar");
    // Has to be read before anything waits, or the fade could already be over.
    EXPECT_LT(first->opacity(), 1);
    QElapsedTimer timer;
    timer.start();
    WaitUntil([&] { return first->opacity() == 1; });
    // The timer starts after the fade has begun, so this is a lower bound for what was left of it.
    EXPECT_GE(timer.elapsed(), 200);
    EXPECT_EQ(window.TextOf("hours.value"), "7.5 h");
    // A highlighted value is bold.
    EXPECT_NE(window.Property("hours.value", "font.family"), window.Property("status.value", "font.family"));
    // Caption and value on one line, the second pair after the first.
    EXPECT_DOUBLE_EQ(window.BoundsOf("hours.caption").left(), 16);
    EXPECT_LT(window.BoundsOf("hours.value").right(), window.BoundsOf("status.caption").left());
    EXPECT_DOUBLE_EQ(window.BoundsOf("footer").bottom(), window.Window().height());
    SaveInBothThemes("info-bar-desktop");

    // The same model with new rows: a new presentation, faded in again.
    const auto kept = model;
    // The local `kept` hides the fixture's list in this test only; Show still adds to the list.
    Show("({ type: 'list', list: [{ id: 'hours', caption: 'Hours', value: '8 h' }] })");
    EXPECT_EQ(model, kept);
    QQuickItem* second = window.Find("InfoBar");
    // Only the address of the first item is compared here; the item itself is no longer read.
    EXPECT_NE(second, first);
    EXPECT_LT(second->opacity(), 1);
    EXPECT_EQ(window.TextOf("hours.value"), "8 h");
    // The update names one row, so the second pair of the earlier rows is gone.
    EXPECT_FALSE(window.IsShown("status.caption"));

    // Clearing the property removes the bar without a fade: one settle is enough for it to vanish
    // and the footer to close.
    root->setProperty("infoBar", QVariant::fromValue<QObject*>(nullptr));
    window.Settle();
    EXPECT_FALSE(window.IsShown("InfoBar"));
    EXPECT_DOUBLE_EQ(window.BoundsOf("footer").height(), 0);
}

class InfoBarPhoneTest : public InfoBarViewTest {
protected:
    InfoBarPhoneTest() : InfoBarViewTest(Phone) {}
};

TEST_F(InfoBarPhoneTest, PairsThatDoNotFitStandAsTwoColumns) {
    Show(R"(({ type: 'list', list: [{ id: 'total', caption: 'Total travel and working time', value: '12 h 45 min' },
                                    { id: 'status', caption: 'Status of the order', value: 'Waiting for parts' }] }))");
    WaitUntil([&] { return window.Find("InfoBar")->opacity() == 1; });
    // Unlike on the desktop, each value stands below its caption, and the whole first pair stays
    // left of the second.
    EXPECT_GT(window.BoundsOf("total.value").top(), window.BoundsOf("total.caption").top());
    EXPECT_LT(window.BoundsOf("total.value").right(), window.BoundsOf("status.caption").left());
    SaveInBothThemes("info-bar-phone");
}

} // namespace
} // namespace Korvid

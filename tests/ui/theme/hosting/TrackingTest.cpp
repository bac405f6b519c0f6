/*
 * Checks what is reported when tracked controls are used, and how the ids in the reports are
 * built. LoggingTracker takes the place of the usage tracker service and writes each report to the
 * log as kind, id and hashed id, separated by bars. ReportOf clears the log, clicks a control and
 * waits for the entry, so each result belongs to one click.
 */
#include "support/core/Printers.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/samples/NoteViewModel.h"
#include "ui/theme/tracking/IUsageTracker.h"

namespace Korvid {
namespace {

/// Writes each report to the log, which any thread may do.
class LoggingTracker : public IUsageTracker {
public:
    using Text = const QString&;

    void TrackButton(Text id, Text hashed) override { Write("button", id, hashed); }
    void TrackCard(Text id, Text hashed) override { Write("card", id, hashed); }
    void TrackTab(Text id, Text hashed, Text tab) override { Write("tab " + tab, id, hashed); }
    void TrackSwitch(Text id, Text hashed, Text state) override { Write("switch " + state, id, hashed); }
    void TrackCheckBox(Text id, Text hashed, Text state) override { Write("box " + state, id, hashed); }

private:
    static void Write(Text kind, Text id, Text hashed) {
        // Lets the control with this id fail, to show what becomes of an exception thrown by a
        // tracker.
        if (id == "broken")
            throw InvalidOperationException("No connection");
        Log::LogInfo("{}|{}|{}", kind, id, hashed);
    }
};

class TrackingTest : public testing::Test {
protected:
    QString ReportOf(WindowDriver::Target target) {
        // Without this the wait below would end at once on the report of an earlier click.
        log_.Clear();
        window_.Click(std::move(target));
        WaitUntil([&] { return !log_.Text(LogLevel::Info).isEmpty(); });
        return log_.Text(LogLevel::Info);
    }

    LogCapture log_;
    ScopedService tracker_{Service::UsageTracker, std::make_shared<LoggingTracker>()};
    std::shared_ptr<NoteViewModel> note_ = Make<NoteViewModel>("abc");
    TestWindow window_;
};

TEST_F(TrackingTest, EachKindOfControlReportsItsUse) {
    window_.ShowQml(R"(import QtQuick.Controls.Basic
        Column {
            Button { objectName: "save"; Tracking.track: true }
            Button { objectName: "broken"; Tracking.track: true }
            Switch { objectName: "sound"; checked: true; Tracking.track: true }
            CheckBox { objectName: "done"; Tracking.track: true }
            TabBar { objectName: "tabs"; width: 200; Tracking.track: true
                     TabButton { objectName: "one" } TabButton { objectName: "two" } }
            Item { objectName: "card"; width: 50; height: 50; TapHandler { Tracking.track: true } }
            MouseArea { width: 50; height: 50; Tracking.track: true; AppLabel { text: "nameless" } }
        })");
    EXPECT_EQ(ReportOf("save"), "button|save|save");
    // The state is the one after the click: the switch starts checked and so reports off.
    EXPECT_EQ(ReportOf("sound"), "switch off|sound|sound");
    EXPECT_EQ(ReportOf("done"), "box checked|done|done");
    // The id is that of the bar; the button that was clicked gives only the name of the tab.
    EXPECT_EQ(ReportOf("two"), "tab two|tabs|tabs");
    // A TapHandler is no item and has no name here, so the report uses the item it belongs to.
    EXPECT_EQ(ReportOf("card"), "card|card|card");
    EXPECT_EQ(ReportOf(window_.FindText("nameless")), "card|<undefined>|<undefined>");
    // A failure is logged in several entries, the first of which is not the message: wait for that one.
    log_.Clear();
    window_.Click("broken");
    WaitUntil([&] { return log_.Contains(LogLevel::Error, "Tracking call failed"); });
}

TEST_F(TrackingTest, IdsThatComeFromDataAreHashed) {
    // The id "ab" is computed: slice(1, 2) of the text "abc" is "b". The explicit reportButton
    // makes this MouseArea report as a button, where Tracking.track made one report as a card.
    window_.ShowQml(R"(Item {
        id: root; objectName: "page"; property var note
        ViewHost { viewModel: root.note }
        MouseArea { objectName: "a" + root.note.Text.slice(1, 2); width: 50; height: 50
                    onClicked: Tracking.reportButton() }
    })",
                    {{"note", QVariant::fromValue(note_.get())}});
    // Moved below the note's view, so that the path runs through three names: page, abc and ab.
    window_.Find("ab")->setParentItem(window_.Find("abc"));
    // The name page is written out in the QML and stays readable. The other two come from data and
    // are hashed one by one, with the dots between them kept.
    EXPECT_EQ(ReportOf("ab"),
              "button|page.abc.ab|page.900150983CD24FB0D6963F7D28E17F72.187EF4436122D1CC2F40DC2B92F0EBA0");
}

} // namespace
} // namespace Korvid

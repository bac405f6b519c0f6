/*
 * Works a time-of-day edit in a real window by mouse and keyboard, and compares what the box shows
 * with what the model commits and what the user is told. Input reaches the model through its view
 * model, and a subscription records each commit as text. Commits may come after the input that
 * causes them, so the tests wait for them before they compare.
 */
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/date/PickerEditScreens.h"
#include "ui/edits/time/SingleTimeEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"

namespace Korvid {
namespace {

/// A time of day with the interval 15 in the real window, in Berlin with German formats. What it commits is recorded
/// as "hh:mm:ss".
class SingleTimeEditViewTest : public EditsTest {
protected:
    explicit SingleTimeEditViewTest(const TestWindowOptions& options = {}) : window(options) {
        edit->SetCaption(u"Arrival"_s);
        edit->SetInitialAssistiveText(u"When the technician arrives"_s);
        edit->SetInterval(15);
        committed_ = edit->ValueCommittedEvent.Subscribe(
            [this](auto*, const ValueChangedEventArgs& args) { commits.append(args.Value.ToString()); });
        window.ShowView("Tambrel.Edits", "SingleTimeEditView", viewModel);
    }

    QQuickItem* Input() { return window.Find(u"timeEditor"_s); }
    QString InputText() { return Input()->property("text").toString(); }

    void SaveInBothThemes(const QString& name) {
        WaitForCaptionsAtRest(Input());
        window.SaveInBothThemes(u"edits/"_s + name, [this] { window.Settle(); });
    }

    // Members are built in this order and destroyed in reverse, so the services stand before the
    // edit and its view model are made, and the window goes before the objects it shows.
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z", "Europe/Berlin")};
    ScopedCulture culture{u"de-DE"_s};
    ScopedService editService{Service::EditService, Make<EditService>()};
    std::shared_ptr<SingleTimeEditModel> edit = Make<SingleTimeEditModel>();
    std::shared_ptr<SingleTimeEditViewModel> viewModel =
        Make<SingleTimeEditViewModel>(Make<VirtualCustomElementModel>(u"arrival"_s), edit);
    QStringList commits;
    TestWindow window;

private:
    Subscription committed_;
};

// 10:07 lies 7 minutes into the hour, less than one step of 15, so it goes up to 10:15 although
// 10:00 is nearer.
TEST_F(SingleTimeEditViewTest, ATypedTimeOffTheIntervalIsAlignedWhenTheUserLeaves) {
    window.Click(Input());
    ASSERT_TRUE(Input()->hasActiveFocus());
    EXPECT_EQ(Input()->property("placeholderText").toString(), "HH:mm");
    window.Type(u"1007"_s);
    EXPECT_EQ(InputText(), "10:07");
    RunQueuedWork();
    EXPECT_EQ(commits, QStringList()) << "typing commits nothing";
    SaveInBothThemes(u"time_edit_typed"_s);

    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return commits.size() == 1; });
    EXPECT_EQ(commits, QStringList({u"10:15:00"_s}));
    EXPECT_EQ(views->Snackbars, QStringList({u"Die Uhrzeit wurde an die Schrittweite angepasst (15 Min.)"_s}));
    // The box takes the aligned value back from the model, which may come after the commit, so it
    // is waited for on its own.
    WaitUntil([&] { return InputText() == "10:15"; });
    EXPECT_FALSE(Input()->hasActiveFocus());
}

TEST_F(SingleTimeEditViewTest, TheClockOffersTheIntervalAndCommitsAtOnce) {
    window.Click(u"openTimePicker"_s);
    WaitUntil([&] { return window.IsShown(u"timeAccept"_s); });
    WaitForPickerOpened(window.Find(u"timePicker"_s));
    // The clock offers the multiples of the interval within the hour: four for 15, three for 20.
    EXPECT_EQ(window.TextOf(u"minutes"_s), "00 15 30 45");
    SaveInBothThemes(u"time_edit_clock"_s);
    // Only the minutes are chosen, so the hour in the commit is the one the clock opened with. 45
    // is on the step, so no snackbar follows.
    window.Click(window.FindText(u"45"_s, window.Find(u"minutes"_s)));
    window.Click(u"timeAccept"_s);
    WaitUntil([&] { return commits.size() == 1; });
    EXPECT_EQ(commits, QStringList({u"10:45:00"_s})) << "opened at the current local time, 10:05";
    EXPECT_EQ(InputText(), "10:45");
    EXPECT_EQ(views->Snackbars, QStringList());

    // A new interval reaches the clock that the first opening made.
    edit->SetInterval(20);
    window.Click(u"openTimePicker"_s);
    WaitUntil([&] { return window.IsShown(u"timeAccept"_s); });
    EXPECT_EQ(window.TextOf(u"minutes"_s), "00 20 40");
}

} // namespace
} // namespace Korvid

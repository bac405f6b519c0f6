#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/time/ManualClock.h"
#include "ui/edits/EditsTest.h"
#include "ui/edits/time/SingleTimeEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

TimeSpan At(int hour, int minute, int second = 0) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

/// A time of day on its own, as its parent date-time edit holds it. What it commits is recorded as "hh:mm:ss".
class SingleTimeEditModelTest : public EditsTest {
protected:
    SingleTimeEditModelTest() { Reset(); }

    /// A new edit, with nothing committed or told yet.
    void Reset() {
        edit = Make<SingleTimeEditModel>();
        viewModel = Make<SingleTimeEditViewModel>(Make<VirtualCustomElementModel>(u"time"_s), edit);
        committed_ = edit->ValueCommittedEvent.Subscribe(
            [this](auto*, const ValueChangedEventArgs& args) { commits.append(args.Value.ToString()); });
        commits.clear();
        views->Snackbars.clear();
    }

    /// As the clock hands it over: validated and committed at once.
    void Pick(TimeSpan time) {
        viewModel->AssignValueFromPicker(time);
        RunQueuedWork();
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    std::shared_ptr<SingleTimeEditModel> edit;
    std::shared_ptr<SingleTimeEditViewModel> viewModel;
    QStringList commits;
    ScopedService viewServices{Service::ViewServices, views};
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
    ScopedCulture culture{u"en-US"_s};
    ScopedService editService{Service::EditService, Make<EditService>()};

private:
    Subscription committed_;
};

TEST_F(SingleTimeEditModelTest, ATimeOffTheIntervalIsAlignedBeforeItsCommitAndTheUserIsTold) {
    struct Case {
        int Interval;
        TimeSpan Picked;
        QString Committed;
    };
    const Case cases[] = {
        {15, At(10, 7), u"10:15:00"_s}, // inside the first step: up to it
        {15, At(10, 22), u"10:15:00"_s}, {15, At(10, 23), u"10:30:00"_s}, {15, At(10, 52), u"10:45:00"_s},
        {15, At(10, 53), u"11:00:00"_s}, {15, At(23, 53), u"23:45:00"_s}, // not into the next day
        {10, At(10, 25), u"10:30:00"_s},                                  // halves away from zero
        {10, At(23, 55), u"23:50:00"_s}, {10, At(22, 55), u"23:00:00"_s},
    };
    for (const Case& c : cases) {
        Reset();
        edit->SetInterval(c.Interval);
        Pick(c.Picked);
        EXPECT_EQ(commits, QStringList({c.Committed})) << c.Interval << " " << c.Picked.ToString().toStdString();
        EXPECT_EQ(viewModel->Value(), c.Committed.left(5));
        EXPECT_EQ(views->Snackbars, QStringList({u"The time was aligned to the step size (%1 min)"_s.arg(c.Interval)}));
    }
}

TEST_F(SingleTimeEditModelTest, AnAlignedTimeStaysAsItIsWithItsSeconds) {
    edit->SetInterval(15);
    Pick(At(10, 15, 30));
    edit->SetInterval(1);
    Pick(At(10, 7, 12));
    EXPECT_EQ(commits, QStringList({u"10:15:30"_s, u"10:07:12"_s}));
    EXPECT_EQ(views->Snackbars, QStringList());
}

TEST_F(SingleTimeEditModelTest, CommitsNothingUntouchedReadOnlyOrInvalid) {
    edit->SetInterval(15);
    edit->HandleIncomingValue(DateTime::Parse(u"2024-05-10T08:07:00Z"));
    EXPECT_EQ(viewModel->Value(), "10:07") << "the parent's instant, in local time";
    edit->CommitValidValue(ValueChangedSource::User);
    RunQueuedWork();
    EXPECT_EQ(commits, QStringList()) << "the user never touched it";
    EXPECT_EQ(views->Snackbars, QStringList());

    edit->SetEditReadOnly(true);
    Pick(At(10, 8));
    edit->SetEditReadOnly(false);
    edit->CommitValidValue(ValueChangedSource::User);
    RunQueuedWork();
    EXPECT_EQ(commits, QStringList({u"10:15:00"_s})) << "read-only, it neither aligned nor committed";

    Await(edit->OnFocusedAsync());
    edit->SetText(u"1"_s);
    Await(edit->AssignNewValueAsync(std::nullopt, true, true, false, true));
    EXPECT_FALSE(edit->IsValid());
    // The box takes the hours of the day also where the region writes "h:mm AP", so that is what the user is asked for.
    EXPECT_EQ(edit->LastValidationResult()->AssistiveText, "Input format HH:mm");
    EXPECT_EQ(viewModel->FormatHintTime(), "HH:mm");
    edit->OnUnfocused(true, false);
    RunQueuedWork();
    EXPECT_EQ(commits.size(), 1);
    EXPECT_FALSE(edit->GetIsClearButtonVisible());
}

} // namespace
} // namespace Korvid

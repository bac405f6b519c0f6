/*
 * Gives an EditService edits that record the calls they receive, and compares the toolbar state
 * that it derives from them. An edit comes in with NotifyGotFocus and goes with NotifyLeftFocus;
 * in between, its text and its validation results switch the buttons, and clicks on the service
 * come back as entries in the edit's Calls. A verdict that is still pending holds back the done
 * click, so the test of it runs the queued work before it looks. The last test puts the real
 * toolbar and a text entry in front of the service.
 */
#include "ui/services/edits/EditService.h"

#include "framework/tasks/TaskCompletionSource.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/controls/edit_toolbar/EditToolbarViewModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// Offers the buttons that its flags allow and writes down each click that reaches it. Clicks
// change neither its text nor its flags; the test does that itself.
class FakeEdit : public ObservableObject, public IEditWithToolbarSupport {
    STORED_VALUE(QString, Text)

public:
    explicit FakeEdit(QString id, bool clear = true, bool toggle = false) : id_(std::move(id)) {
        ClearVisible = clear;
        ToggleVisible = toggle;
    }

    QString InternalId() const override { return id_; }
    bool GetIsToolbarVisible() const override { return true; }
    bool GetIsClearButtonVisible() const override { return ClearVisible; }
    bool GetIsToggleButtonVisible() const override { return ToggleVisible; }
    void ToggleSign() override { Calls << u"toggle"_s; }
    void ClearButtonClicked() override { Calls << u"clear"_s; }
    void DoneButtonClicked() override { Calls << u"done"_s; }
    Task<> CancelButtonClickedAsync() override {
        Calls << u"cancel"_s;
        return {};
    }

    // Only raises the event and stores nothing, so a listener that subscribes later does not learn
    // of this result.
    void Validate(ValidationResultOption status) { LastValidationResultChanged.Raise(ValidationResult{status}); }

    /// A verdict that the script is still to give, as right after a keystroke.
    void BeginVerdict() { verdict_.emplace(); }
    // Needs a BeginVerdict before it, as the optional is read unchecked. The source is copied out
    // because the reset destroys the stored one. The verdict stops being pending before the result
    // is raised, and the waiters are released last, so that whoever resumes finds the result
    // already delivered.
    void EndVerdict(ValidationResultOption status) {
        const TaskCompletionSource<bool> verdict = *verdict_;
        verdict_.reset();
        Validate(status);
        verdict.TrySetResult(true);
    }
    bool IsVerdictPending() const override { return verdict_.has_value(); }
    Task<> WaitForVerdictAsync() override {
        // Keeps the edit alive while the coroutine is suspended.
        const auto self = Shared(this);
        // A loop, because a new verdict may have begun before the waiter resumes. It then waits
        // for that one too.
        while (verdict_)
            co_await verdict_->GetTask();
    }

    // Read at each query, with no signal on a change. A test can thus make the edit's answer
    // differ from what the service took over at focus.
    bool ClearVisible;
    bool ToggleVisible;
    QStringList Calls;

private:
    QString id_;
    std::optional<TaskCompletionSource<bool>> verdict_;
};

/// The signature edit's name entry.
class ReleasedEdit : public FakeEdit, public IEditServiceItemEvent {
public:
    using FakeEdit::FakeEdit;
    void NotifyLeftFocus() override { Calls << u"released"_s; }
};

struct ToolbarState {
    // StateOf and the expected values fill these by position, so the order matters: {true, true,
    // false, true, false, true} is a shown toolbar without a clear button, whose active flag is
    // still set, and with done enabled.
    bool Show, Visible, Clear, ClearActive, Toggle, Done;
    bool operator==(const ToolbarState&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages, which then
// name the flags instead of dumping bytes.
void PrintTo(const ToolbarState& s, std::ostream* out) {
    *out << "show " << s.Show << " visible " << s.Visible << " clear " << s.Clear << " active " << s.ClearActive
         << " toggle " << s.Toggle << " done " << s.Done;
}

ToolbarState StateOf(const EditService& edits) {
    return {edits.ShouldShowToolbar(),   edits.IsToolbarVisible(), edits.IsClearButtonVisible(),
            edits.IsClearButtonActive(), edits.IsToggleVisible(),  edits.DoneButtonEnabled()};
}

TEST(EditService, FollowsTheFocusedEditAndPassesOnlyAllowedClicksToIt) {
    const auto edits = Make<EditService>();
    const auto amount = Make<FakeEdit>(u"amount"_s, true, true);
    // Set before the focus comes, so the clear button must take its state from a text that is
    // already there.
    amount->SetText(u"12"_s);
    edits->NotifyGotFocus(amount);
    // Done is off, as no result has been raised yet.
    EXPECT_EQ(StateOf(*edits), (ToolbarState{true, true, true, true, true, false}));
    EXPECT_EQ(edits->CurrentEdit(), amount);

    edits->DoneButtonClicked(); // Not valid yet.
    amount->Validate(ValidationResultOption::Valid);
    edits->DoneButtonClicked();
    // An absent result is no verdict: the last one, Valid, stays in force.
    amount->LastValidationResultChanged.Raise(std::nullopt);
    EXPECT_TRUE(edits->DoneButtonEnabled());
    amount->Validate(ValidationResultOption::NotYetValid);
    EXPECT_FALSE(edits->DoneButtonEnabled());

    amount->SetText({});
    EXPECT_FALSE(edits->IsClearButtonActive());
    amount->SetText(u"1"_s);
    EXPECT_TRUE(edits->IsClearButtonActive());

    edits->ClearButtonClicked();
    edits->ToggleButtonClicked();
    amount->ToggleVisible = false; // Asked again at the click.
    edits->ToggleButtonClicked();
    edits->CancelButtonClickedAsync();
    // Four of the six clicks arrive. The done click before the valid result and the toggle click
    // after its flag went off are dropped.
    EXPECT_EQ(amount->Calls, (QStringList{u"done"_s, u"clear"_s, u"toggle"_s, u"cancel"_s}));

    // The demand to keep the focus ends with the edit that it was made for.
    edits->SetEnforceKeepFocus(true);
    edits->NotifyLeftFocus(amount);
    EXPECT_EQ(edits->CurrentEdit(), nullptr);
    EXPECT_FALSE(edits->EnforceKeepFocus());
    // Only the showing and the done button are switched off. The rest keeps its last state: the
    // toggle is still visible here although the edit has answered false since.
    EXPECT_EQ(StateOf(*edits), (ToolbarState{false, true, true, true, true, false}));

    amount->Calls.clear();
    amount->Validate(ValidationResultOption::Valid);
    // The service no longer follows an edit that has left, so its valid result enables nothing.
    EXPECT_FALSE(edits->DoneButtonEnabled());
    // The four members have the same type, which the braced list needs to be deduced.
    for (const auto& click : {&EditService::ClearButtonClicked, &EditService::ToggleButtonClicked,
                              &EditService::DoneButtonClicked, &EditService::CancelButtonClickedAsync})
        (edits.get()->*click)();
    EXPECT_TRUE(amount->Calls.isEmpty());
}

TEST(EditService, EnterRightAfterAKeystrokeTakesTheVerdictOnTheTypedText) {
    const auto edits = Make<EditService>();
    const auto serial = Make<FakeEdit>(u"serial"_s);
    edits->NotifyGotFocus(serial);
    // Done is off when Enter comes, so the click can only succeed through the verdict that
    // follows.
    serial->Validate(ValidationResultOption::Invalid);

    // The typed text mends the value; Enter comes before the script has said so.
    serial->BeginVerdict();
    edits->DoneButtonClicked();
    // The click is neither passed on nor lost while the verdict is pending.
    EXPECT_TRUE(serial->Calls.isEmpty());
    serial->EndVerdict(ValidationResultOption::Valid);
    // The waiting click goes on from the queue, not from within EndVerdict.
    RunQueuedWork();
    EXPECT_EQ(serial->Calls, QStringList{u"done"_s});

    // A text that is still wrong keeps the edit open, and so does an edit that has lost the focus meanwhile.
    serial->Calls.clear();
    serial->BeginVerdict();
    edits->DoneButtonClicked();
    serial->EndVerdict(ValidationResultOption::Invalid);
    RunQueuedWork();
    serial->BeginVerdict();
    edits->DoneButtonClicked();
    // The focus goes while the click still waits. The valid verdict then finds the edit no longer
    // current, and the click is dropped.
    edits->NotifyLeftFocus(serial);
    serial->EndVerdict(ValidationResultOption::Valid);
    RunQueuedWork();
    EXPECT_TRUE(serial->Calls.isEmpty());
}

TEST(EditService, AnEditThatReportsItsLossLateChangesNothingOfTheNextOnesToolbar) {
    const auto edits = Make<EditService>();
    const auto first = Make<FakeEdit>(u"first"_s);
    // A clear button that is not visible is what lets the first edit's active flag stand.
    const auto second = Make<ReleasedEdit>(u"second"_s, false);
    edits->NotifyGotFocus(first);
    first->Validate(ValidationResultOption::Valid);
    first->SetText(u"x"_s);
    EXPECT_TRUE(edits->IsClearButtonActive());

    // The second edit hides the clear button: its state stays, as does the done button's.
    edits->NotifyGotFocus(second);
    const ToolbarState secondState{true, true, false, true, false, true};
    EXPECT_EQ(StateOf(*edits), secondState);
    second->SetText({});
    // The first one validates and empties itself as it ends its editing.
    first->Validate(ValidationResultOption::Invalid);
    first->SetText({});
    // The first edit's invalid result and empty text would have switched off done and clear if the
    // service still listened to it.
    EXPECT_EQ(StateOf(*edits), secondState);

    const LogCapture log;
    edits->NotifyLeftFocus(first);
    // The late report is recognised by comparing the edits, and the current one stays.
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "CurrentEdit with ID second NOT EQUALS Edit"));
    EXPECT_EQ(edits->CurrentEdit(), second);
    // The release is told to the edit that stays current, and just once.
    EXPECT_EQ(second->Calls, QStringList{u"released"_s});
    EXPECT_EQ(StateOf(*edits), secondState);

    // The second edit is still followed after the stray report.
    second->Validate(ValidationResultOption::Invalid);
    EXPECT_FALSE(edits->DoneButtonEnabled());
    // Names no edit, and lets go of whichever one is current.
    edits->NotifyLeftFocusObsolete();
    EXPECT_EQ(edits->CurrentEdit(), nullptr);
    EXPECT_FALSE(edits->ShouldShowToolbar());
}

TEST(EditService, HidesTheKeyboardOnlyThroughAHelper) {
    struct Keyboard : IKeyboardHelper {
        void HideKeyboard() override { ++Hidden; }
        int Hidden = 0;
    };
    // Without a helper the call must simply do nothing.
    Make<EditService>()->HideKeyboard();
    const auto keyboard = std::make_shared<Keyboard>();
    Make<EditService>(keyboard)->HideKeyboard();
    EXPECT_EQ(keyboard->Hidden, 1);
}

TEST(EditService, ServesTheEditToolbarAndEnterInAnEntry) {
    const auto edits = Make<EditService>();
    // Declared before the view model and the window, so it is withdrawn only after both are
    // destroyed.
    const ScopedService service(Service::EditService, edits);
    const auto toolbar = Make<EditToolbarViewModel>();
    TestWindow window;
    window.ShowQml(R"(import Tambrel.Controls
        Column {
            id: root
            property EditToolbarViewModel toolbar
            KorvidEntry { objectName: "entry"; width: 200 }
            EditToolbar { width: 400; viewModel: root.toolbar }
        })",
                   {{"toolbar", QVariant::fromValue(toolbar.get())}});
    const auto edit = Make<FakeEdit>(u"entry"_s, true, true);
    // Puts the keyboard into the QML entry, so that Return is pressed there. The service learns of
    // the fake edit separately, by the next line.
    window.Click("entry");
    edits->NotifyGotFocus(edit);
    EXPECT_TRUE(window.IsShown("done"));
    window.Click("clear"); // No text: the button does nothing.
    // No valid result yet, so Return does not become a done click.
    window.PressKey(Qt::Key_Return);
    edit->SetText(u"4"_s);
    edit->Validate(ValidationResultOption::Valid);
    // Back into the entry after the click on the toolbar, for the Return that follows.
    window.Click("entry");
    window.PressKey(Qt::Key_Return);
    window.Click("clear");
    window.Click("toggle");
    window.Click("done");
    window.Click("cancel");
    // The first done comes from Return, the second from the button. The clear click and the Return
    // before there was a text left nothing.
    EXPECT_EQ(edit->Calls, (QStringList{u"done"_s, u"clear"_s, u"toggle"_s, u"done"_s, u"cancel"_s}));
    window.SaveScreenshot("services/edit-toolbar");

    edits->NotifyLeftFocus(edit);
    window.PressKey(Qt::Key_Return);
    // With no current edit, Return adds no sixth call.
    EXPECT_EQ(edit->Calls.size(), 5);
}

} // namespace
} // namespace Korvid

/*
 * Drives the edit toolbar, the entries and the checkbox with mouse, keys and touch. The toolbar
 * tests register a FakeEditService, whose flags decide what the toolbar offers and whose Clicks
 * list shows which buttons got through; a FakeEdit set as its Current counts how often the edit
 * was ended. The service must be registered before the toolbar is shown, and the toolbar's view
 * model is handed over through Kept because the QML gets a bare pointer. The checkbox tests need
 * no service and check a binding between the control and its page in both directions.
 */
#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/edit_toolbar/EditToolbarKeyboard.h"
#include "ui/controls/edit_toolbar/EditToolbarViewModel.h"

#include <QAccessible>
#include <QTest>

namespace Korvid {
namespace {

using enum ApplicationStyle;

/// The edit that the toolbar serves, which counts how often it was ended.
class FakeEdit : public IEditWithToolbarSupport {
public:
    QString Text() const override { return {}; }
    QString InternalId() const override { return u"note"_s; }
    bool GetIsToolbarVisible() const override { return true; }
    bool GetIsClearButtonVisible() const override { return true; }
    bool GetIsToggleButtonVisible() const override { return true; }
    void ToggleSign() override {}
    void ClearButtonClicked() override {}
    void DoneButtonClicked() override { ++Ended; }
    Task<> CancelButtonClickedAsync() override { return {}; }

    // Counts the calls of DoneButtonClicked on the edit itself. A click on the toolbar's Done goes
    // to the service instead and does not raise it.
    int Ended = 0;
};

// Notes each button press as a word in Clicks and does nothing else with it. Cancel or Done
// therefore leave the toolbar visible, and a test can go on pressing and tabbing after them.
class FakeEditService : public ObservableObject, public IEditService {
    // The flags start out false, so a test begins with a hidden toolbar and switches on what it
    // needs through the setters.
    STORED_VALUE(bool, IsToolbarVisible)
    STORED_VALUE(bool, IsClearButtonVisible)
    STORED_VALUE(bool, IsClearButtonActive)
    STORED_VALUE(bool, IsToggleVisible)
    STORED_VALUE(bool, DoneButtonEnabled)

public:
    void NotifyGotFocus(std::shared_ptr<IEditWithToolbarSupport>) override {}
    void NotifyLeftFocus(std::shared_ptr<IEditWithToolbarSupport>) override {}
    void NotifyLeftFocusObsolete() override {}
    std::shared_ptr<IEditWithToolbarSupport> CurrentEdit() const override { return Current; }
    bool ShouldShowToolbar() const override { return IsToolbarVisible(); }
    bool EnforceKeepFocus() const override { return false; }
    void SetEnforceKeepFocus(bool) override {}
    void HideKeyboard() override {}

    void ClearButtonClicked() override { Clicks += "clear"; }
    void ToggleButtonClicked() override { Clicks += "toggle"; }
    void DoneButtonClicked() override { Clicks += "done"; }
    void CancelButtonClickedAsync() override { Clicks += "cancel"; }

    QStringList Clicks;
    // Null until a test sets it, so the toolbar also has to work without a current edit.
    std::shared_ptr<FakeEdit> Current;
};

using EditToolbarTest = ControlsTest;
using CheckboxTest = ControlsTest;

TEST_F(EditToolbarTest, OffersWhatTheEditAllowsAndLeavesItTheFocus) {
    const auto edits = Make<FakeEditService>();
    const ScopedService service(Service::EditService, edits);
    // A width of 401 gives two whole halves: 200 for Cancel, 1 between them and 200 for Done. The
    // toolbar begins at y 40, below the edit, and its buttons 1 further down.
    Show(R"(Column {
        id: root
        property EditToolbarViewModel toolbar
        TextInput { objectName: "edit"; width: 100; height: 40 }
        EditToolbar { width: 401; viewModel: root.toolbar }
    })",
         {{"toolbar", Kept(Make<EditToolbarViewModel>())}});
    window.Click("edit");
    EXPECT_FALSE(window.IsShown("done"));

    edits->SetIsToolbarVisible(true);
    EXPECT_EQ(window.BoundsOf("cancel"), QRectF(0, 41, 200, 47));
    EXPECT_EQ(window.BoundsOf("done"), QRectF(201, 41, 200, 47));
    edits->SetIsClearButtonVisible(true);
    edits->SetIsToggleVisible(true);
    // With both icon buttons shown, Done shrinks to 149 but still ends at the toolbar's edge: 252
    // + 149 = 401.
    EXPECT_EQ(window.BoundsOf("done"), QRectF(252, 41, 149, 47));
    // The icon buttons say what they do.
    for (const auto& [id, name] : {std::pair("clear", "Clear"), std::pair("toggle", "Change sign")})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find(id))->text(QAccessible::Name), name) << id;

    const auto clickAll = [&] {
        for (const char* id : {"clear", "toggle", "cancel", "done"})
            window.Click(id);
        // Takes the list and leaves an empty one, so the next round reports its own clicks only.
        return std::exchange(edits->Clicks, {}).join(u' ');
    };
    // Clear is visible but not active and Done is not enabled, so neither click may reach the
    // service.
    EXPECT_EQ(clickAll(), "toggle cancel");
    EXPECT_EQ(window.Property("done", "fillColor"), Color(Neutral_Intensity600));
    edits->SetIsClearButtonActive(true);
    edits->SetDoneButtonEnabled(true);
    SaveInBothThemes("edit-toolbar");
    EXPECT_EQ(clickAll(), "clear toggle cancel done");
    // After two rounds of clicks on the buttons, the keys must still go to the edit.
    EXPECT_TRUE(window.Find("edit")->hasActiveFocus());
}

TEST_F(EditToolbarTest, TabFromTheEditGoesThroughTheButtonsWhileTheEditStaysAndThenOnWithTheEditEnded) {
    const auto edits = Make<FakeEditService>();
    const ScopedService service(Service::EditService, edits);
    // In the tree, next comes before the toolbar, so plain tab order would go from edit to next.
    // The toolbar has to put its buttons in between.
    Show(R"(Column {
        id: root
        property EditToolbarViewModel toolbar
        TextInput { objectName: "edit"; width: 100; height: 40; activeFocusOnTab: true }
        TextInput { objectName: "next"; width: 100; height: 40; activeFocusOnTab: true }
        EditToolbar { width: 401; viewModel: root.toolbar }
    })",
         {{"toolbar", Kept(Make<EditToolbarViewModel>())}});
    window.Click("edit");
    // Without a current edit there would be nothing to count an ending on.
    edits->Current = std::make_shared<FakeEdit>();
    edits->SetIsToolbarVisible(true);
    edits->SetIsClearButtonVisible(true);
    edits->SetIsToggleVisible(true);
    edits->SetIsClearButtonActive(true);
    edits->SetDoneButtonEnabled(true);
    const auto focused = [&] { return window.Window().activeFocusItem()->objectName(); };

    window.PressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "clear");
    EXPECT_TRUE(EditToolbarKeyboard::HoldsKeyboard()) << "the edit keeps its state";
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "cancel");
    window.PressKey(Qt::Key_Space);
    EXPECT_EQ(edits->Clicks, QStringList{u"cancel"_s});
    // Three steps back from cancel: toggle, clear, then the edit.
    window.PressKey(Qt::Key_Backtab);
    window.PressKey(Qt::Key_Backtab);
    window.PressKey(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "edit");
    EXPECT_EQ(edits->Current->Ended, 0) << "back on its input, the edit goes on";

    // The last of the five steps leaves the toolbar. That is what ends the edit, once, and
    // releases the keyboard; the way back into the edit above did neither.
    for (const char* id : {"clear", "toggle", "cancel", "done", "next"}) {
        window.PressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), id);
    }
    EXPECT_EQ(edits->Current->Ended, 1);
    EXPECT_FALSE(EditToolbarKeyboard::HoldsKeyboard());
}

TEST_F(EditToolbarTest, EnterInAnEditsEntryPressesDoneAndAButtonLeavesItTheFocus) {
    Show(R"(Column {
        KorvidEntry { objectName: "edit"; width: 100 }
        ExtendedEntry { objectName: "search"; width: 100 }
        ImageButtonKorvid { objectName: "button"; imageSize: 24; source: Icon.Check }
    })");
    window.Click("edit");
    // Before the edit service exists.
    window.PressKey(Qt::Key_Return);

    const auto edits = Make<FakeEditService>();
    const ScopedService service(Service::EditService, edits);
    window.Type("7");
    window.Click("button");
    // Return and Enter count as one press each. Had the click given the button the focus, they
    // would go to it and Clicks would stay empty.
    window.PressKey(Qt::Key_Return);
    window.PressKey(Qt::Key_Enter);
    window.Click("search");
    window.PressKey(Qt::Key_Return);
    // Two words for three keys: the Return in the ExtendedEntry presses no Done.
    EXPECT_EQ(edits->Clicks.join(u' '), "done done");
}

TEST_F(CheckboxTest, FollowsItsSourceBothWaysAlsoAfterItBecameReadOnly) {
    QQuickItem* source = Show(R"(Column {
        id: root
        property bool isOn
        property bool isLocked
        property string title
        padding: 24; spacing: 28
        Checkbox {
            objectName: "box"; width: 300; label: "Yes"
            caption: root.title; isReadOnly: root.isLocked; isChecked: root.isOn
            onToggled: root.isOn = isChecked
        }
        Checkbox { width: 300; caption: "Pressure tested"; isChecked: true }
        Checkbox { width: 300; caption: "Send the local database with all its records"; label: "May take a while" }
        Checkbox { width: 300; caption: "Read-only"; isReadOnly: true }
    })");
    QQuickItem* checkbox = window.Find("box");
    QQuickItem* box = window.Find("checkboxControl", checkbox);
    // The title is still empty, and an empty caption is not shown.
    EXPECT_FALSE(window.IsShown("caption", checkbox));
    window.Click(checkbox);
    EXPECT_EQ(source->property("isOn"), true);
    EXPECT_EQ(window.Property(box, "color"), Color(Primary_Intensity400));
    // The click has just changed isChecked from within. If that had replaced the binding to isOn,
    // this change of the source would no longer arrive.
    source->setProperty("isOn", false);
    EXPECT_EQ(window.Property(checkbox, "isChecked"), false);
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Space);
    EXPECT_EQ(source->property("isOn"), true);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint middle = window.BoundsOf(box).center().toPoint();
    // isOn is true here, so the first tap turns it off and the second on again. The taps follow
    // each other directly, and both must count rather than merge into a double tap.
    for (const bool expected : {false, true}) {
        // QTest sends the event when the temporary sequence is destroyed, so press and release
        // arrive as two events.
        QTest::touchEvent(&window.Window(), screen.get()).press(0, middle);
        QTest::touchEvent(&window.Window(), screen.get()).release(0, middle);
        EXPECT_EQ(source->property("isOn"), expected);
    }

    source->setProperty("isLocked", true);
    source->setProperty("title", "Signed off");
    // Read-only, the box must ignore the click and turn grey while it stays checked.
    window.Click(box);
    EXPECT_EQ(source->property("isOn"), true);
    EXPECT_EQ(window.Property(box, "color"), Color(Neutral_Intensity100));
    EXPECT_EQ(window.TextOf(window.Find("caption", checkbox)), "Signed off");
    SaveInBothThemes("checkboxes");
    QMetaObject::invokeMethod(checkbox, "tap"); // Code may, also while it is read-only.
    EXPECT_EQ(source->property("isOn"), false);

    source->setProperty("isLocked", false);
    // Proves that the binding and the handler both outlived the read-only spell and the toggle
    // from code.
    window.Click(box);
    EXPECT_EQ(source->property("isOn"), true);
}

} // namespace
} // namespace Korvid

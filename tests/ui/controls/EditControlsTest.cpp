#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"
#include "ui/controls/edit_toolbar/EditToolbarViewModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

using enum ApplicationStyle;

class FakeEditService : public ObservableObject, public IEditService {
    STORED_VALUE(bool, IsToolbarVisible)
    STORED_VALUE(bool, IsClearButtonVisible)
    STORED_VALUE(bool, IsClearButtonActive)
    STORED_VALUE(bool, IsToggleVisible)
    STORED_VALUE(bool, DoneButtonEnabled)

public:
    void NotifyGotFocus(std::shared_ptr<IEditWithToolbarSupport>) override {}
    void NotifyLeftFocus(std::shared_ptr<IEditWithToolbarSupport>) override {}
    void NotifyLeftFocusObsolete() override {}
    std::shared_ptr<IEditWithToolbarSupport> CurrentEdit() const override { return nullptr; }
    bool ShouldShowToolbar() const override { return IsToolbarVisible(); }
    bool EnforceKeepFocus() const override { return false; }
    void SetEnforceKeepFocus(bool) override {}
    void HideKeyboard() override {}

    void ClearButtonClicked() override { Clicks += "clear"; }
    void ToggleButtonClicked() override { Clicks += "toggle"; }
    void DoneButtonClicked() override { Clicks += "done"; }
    void CancelButtonClickedAsync() override { Clicks += "cancel"; }

    QStringList Clicks;
};

using EditToolbarTest = ControlsTest;
using CheckboxTest = ControlsTest;

TEST_F(EditToolbarTest, OffersWhatTheEditAllowsAndLeavesItTheFocus) {
    const auto edits = Make<FakeEditService>();
    const ScopedService service(Service::EditService, edits);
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
    EXPECT_EQ(window.BoundsOf("done"), QRectF(252, 41, 149, 47));
    // The icon buttons say what they do.
    for (const auto& [id, name] : {std::pair("clear", "Clear"), std::pair("toggle", "Change sign")})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find(id))->text(QAccessible::Name), name) << id;

    const auto clickAll = [&] {
        for (const char* id : {"clear", "toggle", "cancel", "done"})
            window.Click(id);
        return std::exchange(edits->Clicks, {}).join(u' ');
    };
    EXPECT_EQ(clickAll(), "toggle cancel");
    EXPECT_EQ(window.Property("done", "fillColor"), Color(Neutral_Intensity600));
    edits->SetIsClearButtonActive(true);
    edits->SetDoneButtonEnabled(true);
    SaveInBothThemes("edit-toolbar");
    EXPECT_EQ(clickAll(), "clear toggle cancel done");
    window.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(window.Find("edit")->hasActiveFocus());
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
    window.PressKey(Qt::Key_Return);
    window.PressKey(Qt::Key_Enter);
    window.Click("search");
    window.PressKey(Qt::Key_Return);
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
    EXPECT_FALSE(window.IsShown("caption", checkbox));
    window.Click(checkbox);
    EXPECT_EQ(source->property("isOn"), true);
    EXPECT_EQ(window.Property(box, "color"), Color(Primary_Intensity400));
    source->setProperty("isOn", false);
    EXPECT_EQ(window.Property(checkbox, "isChecked"), false);
    window.PressKey(Qt::Key_Tab);
    window.PressKey(Qt::Key_Space);
    EXPECT_EQ(source->property("isOn"), true);

    source->setProperty("isLocked", true);
    source->setProperty("title", "Signed off");
    window.Click(box);
    EXPECT_EQ(source->property("isOn"), true);
    EXPECT_EQ(window.Property(box, "color"), Color(Neutral_Intensity100));
    EXPECT_EQ(window.TextOf(window.Find("caption", checkbox)), "Signed off");
    SaveInBothThemes("checkboxes");

    source->setProperty("isLocked", false);
    window.Click(box);
    EXPECT_EQ(source->property("isOn"), false);
}

} // namespace
} // namespace Korvid

/*
 * Runs the note edit's real view in a window and checks it against the model while text is typed
 * and the page renders again. Show wraps the edit in a view model and puts the view up; the test
 * then types through the window and reads texts back from it by item name. The verdict is awaited
 * before the assistive text is read, as validation may end after the keystroke.
 */
#include "support/ui/TestWindow.h"
#include "ui/edits/EditsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/theme/device/DeviceConfiguration.h"

namespace Korvid {
namespace {

class EditViewTest : public EditsTest {
protected:
    void Show(const std::shared_ptr<NoteEditModel>& edit) {
        viewModel = Make<NoteEditViewModel>(Make<VirtualCustomElementModel>(u"street"_s), edit);
        window.ShowView(u"Tambrel.EditSamples"_s, u"NoteEditView"_s, viewModel);
    }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes(u"edits/"_s + name); }

    TestWindow window;
    std::shared_ptr<NoteEditViewModel> viewModel;
};

TEST_F(EditViewTest, TypingValidatesAndShowsTheVerdictButCommitsNothing) {
    const auto edit = EditOf(u"({ caption: 'Street', assistiveText: 'As on the letterbox', value: 'Main',"
                             u"  valueCommitted: record, validateInput: atLeast(3) })"_s);
    Show(edit);
    EXPECT_EQ(window.TextOf("caption"), "Street");
    EXPECT_EQ(window.TextOf("assistiveText"), "As on the letterbox");

    // One character is below the limit of three, so the script's message takes the place of the
    // definition's assistive text.
    window.ReplaceText("input", u"M"_s);
    WaitUntil([&] { return !edit->IsValid(); });
    EXPECT_EQ(edit->Value(), "M");
    EXPECT_EQ(window.TextOf("assistiveText"), "Too short");
    SaveInBothThemes(u"note_invalid"_s);

    // The page renders again while the user is typing: the text and the verdict stay.
    Update(*edit, u"({ caption: 'Street', assistiveText: 'As on the letterbox', value: 'Main',"
                  u"  valueCommitted: record, validateInput: atLeast(3) })"_s);
    EXPECT_EQ(window.TextOf("input"), "M");
    EXPECT_TRUE(window.Find(u"input"_s)->hasActiveFocus());
    EXPECT_EQ(window.TextOf("assistiveText"), "Too short");

    // Type adds to what stands in the focused input: "M" becomes "Mill Lane", nine characters,
    // which satisfies atLeast(3) and brings the definition's own assistive text back.
    window.Type(u"ill Lane"_s);
    WaitUntil([&] { return edit->IsValid(); });
    EXPECT_EQ(window.TextOf("assistiveText"), "As on the letterbox");
    EXPECT_EQ(Committed(), QStringList()) << "typing leaves the commit to leaving the edit";
}

} // namespace
} // namespace Korvid

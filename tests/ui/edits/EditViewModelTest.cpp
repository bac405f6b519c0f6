
/*
 * Checks what a view model hands to a view as its edit changes: which caption property is filled,
 * which visual state and assistive text show, and how read-only queries and focus requests pass
 * through. Each test builds an edit from a script definition, wraps it with ViewModelOf and keeps
 * the edit, so it can change the model directly and read the effect through the view model.
 * Verdicts and values set through the view model are awaited with WaitUntil.
 */
#include "ui/edits/EditsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"

namespace Korvid {
namespace {

class EditViewModelTest : public EditsTest {
protected:
    std::shared_ptr<NoteEditViewModel> ViewModelOf(std::shared_ptr<NoteEditModel> edit) {
        return Make<NoteEditViewModel>(Make<VirtualCustomElementModel>(u"street"_s), std::move(edit));
    }
};

TEST_F(EditViewModelTest, TheCaptionStandsInOnePlaceAtATime) {
    const auto edit = EditOf(u"({ caption: 'Street' })"_s);
    const auto viewModel = ViewModelOf(edit);
    EXPECT_EQ(viewModel->Caption(), "Street");
    EXPECT_EQ(viewModel->CaptionEmphasized(), "");

    Update(*edit, u"({ caption: 'Street', isCaptionEmphasized: true })"_s);
    EXPECT_EQ(viewModel->Caption(), "");
    EXPECT_EQ(viewModel->CaptionEmphasized(), "Street");

    // Views reach the base's properties and the typed value alike.
    viewModel->setProperty("Value", u"Main Street"_s);
    WaitUntil([&] { return edit->Value() == u"Main Street"_s; });
    EXPECT_EQ(viewModel->property("CaptionEmphasized"), u"Street"_s);
    EXPECT_EQ(viewModel->property("Value"), u"Main Street"_s);
}

TEST_F(EditViewModelTest, TheFrameFollowsFocusHoverAndValidation) {
    const auto edit = EditOf(u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    const auto viewModel = ViewModelOf(edit);
    // With no assistive text to show, the property holds a single blank and not an empty string.
    EXPECT_EQ(viewModel->CurrentAssistiveText(), " ");
    viewModel->SetIsEditHovered(true);
    EXPECT_EQ(viewModel->CurrentVisualState(), VisualState::ValidHovered);
    // Hover is still on at this point, so the expected state also proves that focus outranks it.
    edit->SetIsFocused(true);
    EXPECT_EQ(viewModel->CurrentVisualState(), VisualState::ValidFocused);

    // "ab" has two characters where atLeast(3) wants three, so the verdict turns invalid and the
    // frame shows that although the edit is both hovered and focused.
    viewModel->SetValue(u"ab"_s);
    WaitUntil([&] { return !edit->IsValid(); });
    EXPECT_EQ(viewModel->Value(), "ab");
    EXPECT_EQ(viewModel->CurrentVisualState(), VisualState::Invalid);
    EXPECT_EQ(viewModel->CurrentAssistiveText(), "Too short");
    EXPECT_EQ(Committed(), QStringList()) << "a binding's value waits for the edit to be left";

    // A page re-render while the user types keeps the fault on show.
    Update(*edit, u"({ value: 'abc', validateInput: atLeast(3) })"_s);
    EXPECT_EQ(viewModel->CurrentVisualState(), VisualState::Invalid);
    EXPECT_EQ(viewModel->CurrentAssistiveText(), "Too short");
}

TEST_F(EditViewModelTest, AnswersThePagesQuestionAndPassesFocusRequestsOn) {
    const auto edit = EditOf(u"({ readOnly: true })"_s);
    const auto viewModel = ViewModelOf(edit);
    EXPECT_TRUE(viewModel->GetInfo(u"anything"_s).ReadOnly);
    edit->SetEditReadOnly(false);
    EXPECT_FALSE(viewModel->GetInfo({}).ReadOnly);

    int focusRequests = 0, unfocusRequests = 0;
    QObject::connect(viewModel.get(), &EditViewModelBase::focusRequested, [&] { ++focusRequests; });
    QObject::connect(viewModel.get(), &EditViewModelBase::unfocusRequested, [&] { ++unfocusRequests; });
    // One request enters through the view model's command, the other through the edit itself; each
    // must reach its signal exactly once.
    viewModel->FocusRequestedCommand()->Execute({});
    edit->TriggerUnfocusRequested();
    EXPECT_EQ(focusRequests, 1);
    EXPECT_EQ(unfocusRequests, 1);
}

} // namespace
} // namespace Korvid

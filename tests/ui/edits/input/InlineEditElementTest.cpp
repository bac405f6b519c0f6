#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeViewServices.h"
#include "ui/edits/inline/InlineEditElementViewModel.h"
#include "ui/edits/input/TextEditTest.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/theme/device/DeviceConfiguration.h"

namespace Korvid {
namespace {

/// An inline-edit element made by the factory as a page's slot would, over a text edit whose `id`, type and value the
/// definitions choose; `saved` lists what `saveAsync` received.
class InlineEditElementTest : public TextEditTest {
protected:
    InlineEditElementTest() { js.Load(u"var saved = []; async function save(value) { saved.push(value); }"_s); }

    /// Applies `{ props, children: [child] }`; no child where `child` is empty.
    void Define(const QString& props, const QString& child = {}) {
        const QString children = child.isEmpty() ? u"[]"_s : u"["_s + child + u"]"_s;
        element->Update(*js.Snapshot(u"("_s + props + u")"_s), *js.Snapshot(children));
        Await(element->UpdateAsync(nullptr));
    }

    /// Commits a new text in the current edit as the user would.
    void Commit(const QString& text) {
        const auto edit = std::dynamic_pointer_cast<TextEditModel>(element->EditModel());
        Focus(edit);
        Type(edit, text);
        edit->OnUnfocused(true, false);
        RunQueuedWork();
    }

    QStringList Saved() {
        RunQueuedWork();
        QStringList texts;
        for (const Value& value : js.Eval(u"saved"_s).AsList())
            texts.append(value.ToString());
        return texts;
    }

    ScopedService device{Service::DeviceConfiguration, Make<DeviceConfiguration>(DeviceConfiguration::Options{})};
    const std::shared_ptr<UiFactory> factory = std::make_shared<UiFactory>();
    ScopedService factoryService{Service::UiIntrinsicElementFactory, factory};
    const std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    const std::shared_ptr<InlineEditElementModel> element = Make<InlineEditElementModel>();
};

TEST_F(InlineEditElementTest, KeepsItsEditWhileTheChildKeepsTypeAndIdAndSavesOnlyThatEditsCommits) {
    Define(u"{ title: 'Note', saveAsync: save }"_s, u"{ type: 'textEdit', props: { id: 'a', value: 'one' } }"_s);
    const auto first = element->EditModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(element->GetEdit(), first);
    const auto viewModel = Make<InlineEditElementViewModel>(nullptr, element);
    const auto editViewModel = viewModel->EditViewModel();
    ASSERT_NE(editViewModel, nullptr);
    EXPECT_EQ(editViewModel->property("Id").toString(), "virtualElement:edit");

    // The same edit takes the new value, and stays with its view-model.
    Define(u"{ title: 'Note', saveAsync: save }"_s, u"{ type: 'textEdit', props: { id: 'a', value: 'two' } }"_s);
    EXPECT_EQ(element->EditModel(), first);
    EXPECT_EQ(viewModel->EditViewModel(), editViewModel);
    EXPECT_EQ(first->CurrentValue(), Value(u"two"_s));
    Commit(u"three"_s);
    EXPECT_EQ(Saved(), QStringList({"three"}));

    // Another id is another edit; what the old one commits is no longer saved here.
    const struct {
        const char* Child;
        bool Replaces;
    } cases[] = {
        {"{ type: 'textEdit', props: { id: 'b', value: 'x' } }", true},
        {"{ type: 'longTextEdit', props: { id: 'b', value: 'x' } }", true},
        {"{ type: 'longTextEdit', props: { id: 'b', value: 'y' } }", false},
    };
    for (const auto& each : cases) {
        const auto before = element->EditModel();
        Define(u"{ saveAsync: save }"_s, QString::fromUtf8(each.Child));
        EXPECT_EQ(element->EditModel() != before, each.Replaces) << each.Child;
    }
    EXPECT_NE(viewModel->EditViewModel(), editViewModel);
    Type(std::dynamic_pointer_cast<TextEditModel>(first), u"four"_s);
    first->CommitValidValue(ValueChangedSource::User);
    RunQueuedWork();
    EXPECT_EQ(first->CurrentValue(), Value(u"four"_s));
    EXPECT_EQ(Saved(), QStringList({"three"}));

    // A definition without children keeps the edit; one without a save function saves nothing.
    const auto kept = element->EditModel();
    Define(u"{ }"_s);
    EXPECT_EQ(element->EditModel(), kept);
}

// The page renders again, as after another element's save, while what the user typed in the edit and left is not yet
// committed: still judged by the script, or refused as too short. The render keeps it.
TEST_F(InlineEditElementTest, ARenderKeepsWhatTheUserTypedAndHasNotCommitted) {
    const QString child = u"{ type: 'textEdit', props: { id: 'a', value: 'one', validateInput: answerLater } }"_s;
    Define(u"{ title: 'Note', saveAsync: save }"_s, child);
    const auto edit = std::dynamic_pointer_cast<TextEditModel>(element->EditModel());
    const Task<> focus = edit->OnFocusedAsync();
    js.Run(u"answer('one', 'valid')"_s);
    Await(focus);
    Type(edit, u"two"_s, false);
    edit->OnUnfocused(true, false);
    Define(u"{ title: 'Note', saveAsync: save }"_s, child);
    EXPECT_EQ(edit->Text(), u"two"_s);
    js.Run(u"answer('two', 'valid')"_s);
    WaitUntil([&] { return !Saved().isEmpty(); });
    EXPECT_EQ(Saved(), QStringList{u"two"_s});

    // The render brought the function anew, which judges the value again as the focus comes.
    const Task<> again = edit->OnFocusedAsync();
    js.Run(u"answer('two', 'valid')"_s);
    Await(again);
    Type(edit, u"x"_s, false);
    edit->OnUnfocused(true, false);
    js.Run(u"answer('x', 'invalid')"_s);
    WaitUntil([&] { return !edit->IsValidating(); });
    Define(u"{ title: 'Note', saveAsync: save }"_s, u"{ type: 'textEdit', props: { id: 'a', value: 'two' } }"_s);
    EXPECT_EQ(edit->Text(), u"x"_s);
    EXPECT_EQ(Saved(), QStringList{u"two"_s});
}

TEST_F(InlineEditElementTest, HandsItsReadOnlyFlagToTheEditAndRefusesChildrenThatAreNoEdits) {
    const QString child = u"{ type: 'textEdit', props: { id: 'a', value: 'one' } }"_s;
    Define(u"{ readOnly: true }"_s, child);
    const auto edit = element->EditModel();
    EXPECT_TRUE(edit->ReadOnly());
    Define(u"{ }"_s, child);
    EXPECT_FALSE(edit->ReadOnly());

    // The signers' signature edit is a page edit, but no edit that a card can hold.
    const auto signers = factory->GetModel(u"signatureEdit"_s, *js.Snapshot(u"({ id: 'x' })"_s), *js.Snapshot(u"[]"_s));
    EXPECT_EQ(std::dynamic_pointer_cast<ErrorElementModel>(signers), nullptr) << "the factory knows it";
    for (const char* type : {"tagElement", "descriptionElement", "signatureEdit", "noSuchElement"}) {
        EXPECT_THROWS(Define(u"{ description: 'Changed' }"_s, Format("{{ type: '{}', props: {{ id: 'x' }} }}", type)),
                      JsApiInvalidUsageException, "Only edits can be used as child of an inline edit element");
        EXPECT_EQ(element->EditModel(), edit) << type;
        EXPECT_EQ(element->Description(), "") << "the refused definition reached the card";
    }
}

} // namespace
} // namespace Korvid

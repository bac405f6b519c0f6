/*
 * Tests the slot that holds one element of a page and turns its definition into a model. A
 * definition goes in through UpdateAsync or the constructor; the slot then updates its model in
 * place, builds another, or puts an error model there when reading fails. A small note element,
 * registered under two keywords, counts its updates and can fail or wait on demand, so the tests
 * can tell these outcomes apart. Further tests feed wrong option kinds to real elements and
 * compare the messages. The asynchronous tests depend on the order in which updates are started,
 * released and awaited.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/error/ErrorElementModel.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {
namespace {

/// Counts its updates, can be told to fail, and waits for a script in its asynchronous part.
class NoteElementModel : public ElementModelBase {
    // Provides the Text() and SetText() used below.
    STORED_VALUE(QString, Text)

public:
    // The synchronous part of an update. The count goes up before the possible throw, so a failed
    // update counts as well.
    void Update(const IJsObject& props, const IJsObject&) override {
        ++updates;
        if (props.GetOr("fails", false))
            throw JsApiInvalidUsageException(u"The note has no text."_s);
        SetText(props.GetOr("text", QString()));
    }

    // The optional asynchronous part: without a waitAsync function in the props it finishes
    // without suspending. The props are taken by value so that the coroutine holds its own pointer
    // while it is suspended.
    Task<> UpdateAsync(JsObjectPtr props) override {
        if (const JsObjectPtr wait = AsJsObject(props->GetProperty("waitAsync")))
            co_await wait->CallAsyncThisAsync();
    }

    // Belongs to the model and not to the slot, so a replaced model starts again from 0.
    int updates = 0;
};

// Both keywords build the same class. When the slot replaces a model on a change between them,
// only the keyword can be the reason, not the model's type.
REGISTER_ELEMENT_KEYWORD("noteElement", [] { return Make<NoteElementModel>(); });
REGISTER_ELEMENT_KEYWORD("otherNoteElement", [] { return Make<NoteElementModel>(); });

// Gives null for an empty slot and for an error model alike, which is why the tests check the
// result before they use the text.
std::shared_ptr<NoteElementModel> AsNote(const std::shared_ptr<ElementModelBase>& model) {
    return std::dynamic_pointer_cast<NoteElementModel>(model);
}

using CustomElementModelTest = ElementsTest;

TEST_F(CustomElementModelTest, UpdatesItsModelWhileTheKeywordStaysAndReplacesItOtherwise) {
    const auto slot = SlotOf("({ type: 'noteElement', props: { text: 'a' } })");
    const auto first = AsNote(slot->Model());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(slot->ElementType(), "noteElement");
    EXPECT_TRUE(slot->ShouldRender());

    // The second argument is the sort order, which the slot takes over along with the definition.
    Await(slot->UpdateAsync(js.Snapshot("({ type: 'noteElement', props: { text: 'b' } })"), 2, nullptr));
    EXPECT_EQ(slot->Model(), first);
    EXPECT_EQ(first->Text(), "b");
    // One update when the slot was first filled and one now, both on the same object.
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(slot->SortOrder(), 2);

    // Nothing given since: nothing to do.
    Await(slot->UpdateIfNeededAsync());
    EXPECT_EQ(first->updates, 2);

    Await(slot->UpdateAsync(js.Snapshot("({ type: 'otherNoteElement', props: { text: 'c' } })"), 2, nullptr));
    // The local pointer keeps the first model alive, so a new model cannot get its address and the
    // comparison is reliable.
    ASSERT_NE(slot->Model(), first);
    EXPECT_EQ(AsNote(slot->Model())->Text(), "c");
    EXPECT_EQ(slot->ElementType(), "otherNoteElement");
}

// A failure must not escape from UpdateAsync: awaiting it succeeds, and the exception's message
// ends up in the error model instead.
TEST_F(CustomElementModelTest, AFailedUpdateLeavesAnErrorElementUnderTheElementsIdAndTheNextRecovers) {
    // An update in place fails, and so does a new keyword's first.
    for (const char* failing : {"noteElement", "otherNoteElement"}) {
        SCOPED_TRACE(failing);
        // Each round starts with a fresh, working note. With "noteElement" the existing model
        // fails during its update; with "otherNoteElement" a newly built one fails before it is
        // ever shown.
        const auto slot = SlotOf("({ type: 'noteElement', props: { text: 'a' } })", u"call"_s);
        Await(slot->UpdateAsync(js.Snapshot(Format("({{ type: '{}', props: {{ fails: true }} }})", failing)), 0,
                                nullptr));
        const auto error = std::dynamic_pointer_cast<ErrorElementModel>(slot->Model());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->ErrorMessage(), "The note has no text.");
        EXPECT_EQ(error->Title(), "An Error Occurred");
        EXPECT_TRUE(error->Callstack().contains("The note has no text.")) << error->Callstack();
        EXPECT_TRUE(slot->ShouldRender());
        // Focus, scrolling and the remote control find the card where the element was.
        const auto card = std::dynamic_pointer_cast<ElementViewModelBase>(factory->GetViewModel(slot));
        ASSERT_NE(card, nullptr);
        // The id is made of the keyword that failed and the slot's own id, for example
        // "otherNoteElement:call", not of a name for the error model.
        EXPECT_EQ(card->Id(), QString(failing) + ":call");

        // The same keyword builds a new model rather than updating the error card.
        Await(
            slot->UpdateAsync(js.Snapshot(Format("({{ type: '{}', props: {{ text: 'd' }} }})", failing)), 0, nullptr));
        // The keyword is unchanged since the failure, so a comparison of keywords alone would have
        // tried to update the error model. A note here proves that the slot built a new one.
        ASSERT_NE(AsNote(slot->Model()), nullptr);
        EXPECT_EQ(AsNote(slot->Model())->Text(), "d");
    }
}

TEST_F(CustomElementModelTest, AnOptionOfTheWrongKindFailsItsElementAloneAndTheCardNamesIt) {
    // An object that contains itself cannot be written as a literal, so it is made beforehand and
    // the table refers to it by name.
    js.Load("var looped = { type: 'line' }; looped.middle = looped;");
    // Props is script source and Message the part of the error text that must appear. Places in
    // lists become part of the option's name: contacts[1].tags[1].caption is the caption of the
    // second tag of the second contact. An option inside a plain nested object is named alone, as
    // with the caption within left. Where the reader of an entry reports the error itself, the
    // place comes in front as "In 'tags[0]': ".
    const struct {
        const char* Element;
        const char* Props;
        const char* Message;
    } cases[] = {
        {"dividerElement", "{ type: 'line', action: () => 1 }",
         "The option 'action' of 'dividerElement' must be an object; it is a function."},
        {"dividerElement", "{ type: 'line', middle: () => 1 }",
         "The option 'middle' of 'dividerElement' must be an object; it is a function."},
        {"dividerElement", "{ type: 10n }", "The option 'type' of 'dividerElement' must be a text; it is a BigInt."},
        {"dividerElement", "looped",
         "The option 'middle' of 'dividerElement' must be an object; it is an object that contains itself."},
        {"dividerElement", "{ type: 'line', left: { caption: 1n } }",
         "The option 'caption' of 'dividerElement' must be a text; it is a BigInt."},
        // Options that were once taken as absent when they had the wrong kind.
        {"tagElement", "{ title: 't', footer: 5 }", "Type mismatch of 'footer': Value type 'Double'"},
        {"propertyListElement", "{ properties: 'a: b' }",
         "The option 'properties' of 'propertyListElement' must be an array or an object; it is a text."},
        // An action that is no function, refused when the element is read rather than when it is tapped.
        {"tagElement", "{ title: 't', tags: [{ id: 'a', caption: 'A', actionAsync: 3 }] }",
         "The option 'tags[0].actionAsync' of 'tagElement' must be a function; it is a number."},
        {"buttonElement", "{ caption: 'Go', actionAsync: {} }",
         "The option 'actionAsync' of 'buttonElement' must be a function; it is an object."},
        {"dividerElement",
         "{ type: 'line', action: { type: 'action', id: 'a', icon: 'stock-Phone', actionAsync: 'x' } }",
         "The option 'actionAsync' of 'dividerElement' must be a function; it is a text."},
        {"placeholderElement", "{ description: 'd', actionAsync: [] }",
         "The option 'actionAsync' of 'placeholderElement' must be a function; it is an array."},
        {"itemElement", "{ heading: 'h', iconAction: { icon: 'stock-Phone', actionAsync: 1n } }",
         "The option 'actionAsync' of 'itemElement' must be a function; it is a BigInt."},
        {"propertyListElement", "{ properties: [], actionAsync: true }",
         "The option 'actionAsync' of 'propertyListElement' must be a function; it is a boolean."},
        // A colour style that is no text, once taken as the default style.
        {"tagElement", "{ title: 't', tags: [{ id: 'a', caption: 'A', colorStyle: 5 }] }",
         "In 'tags[0]': There were type mismatches getting properties:\nType mismatch of 'colorStyle': Value type "
         "'Double'"},
        {"searchResultElement", "{ heading: 'h', details: [{ caption: 'Due', value: 'today', colorStyle: true }] }",
         "In 'details[0]': There were type mismatches getting properties:\nType mismatch of 'colorStyle': Value type "
         "'Boolean'"},
        {"tableElement",
         "{ tables: [{ id: 'a', columns: [{ caption: 'A', width: 4 }], rows: [{ values: ['x'], colorStyle: {} }] }] }",
         "In 'tables[0]': There were type mismatches getting properties:\nType mismatch of 'colorStyle': Value type "
         "'JsObject'"},
        {"itemElement", "{ heading: 'h', iconAction: { icon: 'stock-Phone', colorStyle: 4 } }",
         "Type mismatch of 'colorStyle': Value type 'Double'"},
        // A list's entry is named by its place, down through nested lists.
        {"tagElement", "{ title: 't', tags: [{ id: 'a' }, 5] }",
         "The option 'tags[1]' of 'tagElement' must be an object; it is a number."},
        {"contactListElement",
         "{ contacts: [{ id: 'a' }, { id: 'b', tags: [{ id: 't' }, { id: 'u', caption: 1n }] }] }",
         "The option 'contacts[1].tags[1].caption' of 'contactListElement' must be a text; it is a BigInt."},
        {"contactListElement", "{ contacts: [{ id: 'a' }, { id: 'b', mark: { colorStyle: 'plaid' } }] }",
         "In 'contacts[1]': The mark's colorStyle 'plaid' is no color style."},
        {"propertyListElement",
         "{ properties: [{ caption: 'a', value: 'b' }, { caption: 'c', value: 'd', actions: [{ type: 'action', "
         "id: 'x', icon: 'stock-Phone', actionAsync: 'no' }] }] }",
         "The option 'properties[1].actions[0].actionAsync' of 'propertyListElement' must be a function; it is a "
         "text."},
    };
    for (const auto& [element, props, message] : cases) {
        SCOPED_TRACE(props);
        // A new slot for each row, so that no error can be left over from the row before.
        const auto slot = SlotOf(Format("({{ type: '{}', props: {} }})", element, props));
        const auto error = std::dynamic_pointer_cast<ErrorElementModel>(slot->Model());
        ASSERT_NE(error, nullptr);
        // Compared by containment, as the full message may hold more than the part in the table;
        // the whole of it is printed on failure.
        EXPECT_TRUE(error->ErrorMessage().contains(message)) << error->ErrorMessage();
    }
}

// A null definition empties a slot that was filled before: the model goes, the type is empty and
// the factory has no view model to give.
TEST_F(CustomElementModelTest, NoElementMeansNoModelAndNothingToRender) {
    const auto slot = SlotOf("({ type: 'noteElement', props: {} })");
    Await(slot->UpdateAsync(nullptr, 0, nullptr));
    EXPECT_EQ(slot->Model(), nullptr);
    EXPECT_EQ(slot->ElementType(), QString());
    EXPECT_FALSE(slot->ShouldRender());
    EXPECT_EQ(factory->GetViewModel(slot), nullptr);
}

// Two updates overlap here. The first is held open in its asynchronous part by a promise that the
// test resolves, and the second has to wait its turn.
TEST_F(CustomElementModelTest, ShowsANewModelOnlyOnceItsAsynchronousPartEndsAndAppliesTheLastDefinition) {
    js.Load("var release; function waitAsync() { return new Promise(resolve => release = resolve); }");
    // Made without a definition, so the slow update below is the first thing the slot applies.
    const auto slot = Make<CustomElementModel>(nullptr, u"e"_s, 0, nullptr);
    const Task<> first =
        slot->UpdateAsync(js.Snapshot("({ type: 'noteElement', props: { text: 'slow', waitAsync } })"), 0, nullptr);
    // Asked for while there is no model yet; this task must stay open until one is ready to show.
    const Task<std::shared_ptr<ElementModelBase>> model = slot->GetModelAsync();
    // Waits behind the first, and wins over it.
    const Task<> second =
        slot->UpdateAsync(js.Snapshot("({ type: 'noteElement', props: { text: 'last' } })"), 0, nullptr);
    // The variable release is undefined until the note calls waitAsync. Waiting for it makes sure
    // that the first update has really reached its asynchronous part and that there is something
    // to call below.
    WaitUntil([&] { return js.Eval("typeof release === 'function'").AsBool(); });
    // The note exists by now and has its text, but the slot does not hand it out before its
    // asynchronous part ends.
    EXPECT_EQ(slot->Model(), nullptr);
    EXPECT_FALSE(model.IsCompleted());

    js.Eval("release()");
    Await(second);
    // Awaiting the second update is enough, because it cannot finish before the one it waits
    // behind.
    EXPECT_TRUE(first.IsCompleted());
    const auto note = AsNote(Await(model));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note, slot->Model());
    EXPECT_EQ(note->Text(), "last");
    // Both definitions went to the same model, first 'slow' and then 'last': the second updated it
    // in place instead of building another.
    EXPECT_EQ(note->updates, 2);
}

TEST_F(CustomElementModelTest, ANewSlotThatAppliedItsDefinitionWhenAskedDoesNotApplyItAgain) {
    // As a page makes it: with its first definition, whose update the page queues; a refresh asks for it meanwhile.
    const JsObjectPtr element = js.Snapshot("({ type: 'noteElement', props: { text: 'a' } })");
    const auto slot = Make<CustomElementModel>(element, u"e"_s, 0, nullptr);
    // Applies the definition given to the constructor, which brings the note's count to 1.
    Await(slot->UpdateIfNeededAsync());
    // The very same definition object comes again, so the model is left alone; the sort order is
    // still taken over, from 0 to 1.
    Await(slot->UpdateAsync(element, 1, nullptr));
    const auto note = AsNote(slot->Model());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->updates, 1);
    EXPECT_EQ(slot->SortOrder(), 1);

    // This snapshot has equal content but is another object. The slot goes by identity and does
    // not compare contents, so the count rises to 2.
    Await(slot->UpdateAsync(js.Snapshot("({ type: 'noteElement', props: { text: 'a' } })"), 1, nullptr));
    EXPECT_EQ(note->updates, 2) << "a new definition applies, however like the last";
}

// Here the model comes from code, with no definition to read, so it is there without any update.
// The slot reports a fixed type, and that type leads the view model's id in the same way a keyword
// does.
TEST_F(CustomElementModelTest, AVirtualSlotHoldsTheModelThatCodeGaveIt) {
    const auto model = Make<ErrorElementModel>();
    const auto slot = std::make_shared<VirtualCustomElementModel>(u"row"_s, model, 3);
    EXPECT_EQ(slot->ElementType(), "virtualElement");
    EXPECT_EQ(Await(slot->GetModelAsync()), model);
    EXPECT_TRUE(slot->IsVisible());
    EXPECT_EQ(factory->GetViewModel(slot)->property("Id").toString(), "virtualElement:row");
}

} // namespace
} // namespace Korvid

/*
 * Runs one PageElementsValidationHandler against the first tab of a real form page whose edits are
 * built from script structures. Show creates the page and the handler, Apply later swaps the
 * structure under both, and Type commits a value the way a user would. The tests then let Validate
 * or GetValues fill a holder and compare it with what the slots show. Show has to run first, since
 * the other helpers dereference the form without a check.
 */
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/edits/typed/EditModel.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/segments/tabs/ITabModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// A text edit that is invalid above its `maxLength` and records which edits it heard of.
class HoursEditModel : public EditModel<QString> {
public:
    void Update(const IJsObject& props, const IJsObject&) override {
        UpdateEditDefinition(props);
        // Read afresh on each update, so a structure that omits the property also lifts an earlier
        // limit.
        maxLength_ = props.GetOr<std::optional<int>>("maxLength", std::nullopt);
    }
    // The list also receives the edit's own id when that edit commits, as the last test expects.
    void NotifyAboutChangedValueOfEdit(const QString& id) override { Heard.append(id); }

    QStringList Heard;

protected:
    ValidationResult PreValidation(const QString& value) override {
        // Length counts, not the number: with a limit of 1, "8" passes while "12" has two
        // characters and is invalid.
        if (maxLength_ && value.size() > *maxLength_)
            return {.Status = ValidationResultOption::Invalid, .AssistiveText = u"Too long"_s};
        return {};
    }

private:
    std::optional<int> maxLength_;
};

REGISTER_ELEMENT_KEYWORD("hoursEdit", [] { return Make<HoursEditModel>(); });

class PageElementsValidationHandlerTest : public PageHostTest {
protected:
    /// The form page of the structure's children, with a handler over its tab.
    void Show(const QString& children) {
        Apply(children);
        // The callback looks up the tabs at each call, so the handler sees slots that a later
        // Apply brings in. It holds a raw page pointer, hence the form must outlive the handler's
        // use of it.
        handler = Make<PageElementsValidationHandler>(
            [page = form.get()] {
                const auto tabs = page->Tabs();
                return tabs.isEmpty() ? ObjectList<ICustomElementModel>() : tabs[0]->CustomModels();
            },
            *form);
    }

    /// A new structure for the page; waits until every slot shows its model.
    void Apply(const QString& children) {
        const QString structure = u"({ props: { id: 'form' }, children: "_s + children + u" })"_s;
        // Only the first call creates the page. Later calls update the same object, which keeps
        // the handler's page pointer valid.
        if (!form)
            form = Make<FormPageModel>(*data.Js.Snapshot(structure), PageUri({}));
        Await(form->UpdateAsync(data.Js.Snapshot(structure), {}));
        Await(ContentParser::WaitForBackgroundQueueAsync());
        // A finished update does not mean the slots are filled. Without this wait, Edit could meet
        // a slot with no model and return null.
        WaitUntil([&] {
            const auto slots = form->Tabs()[0]->CustomModels();
            return std::ranges::all_of(slots, [](const auto& slot) { return slot->Model() != nullptr; });
        });
    }

    // Gives the first slot with the id, so of two edits sharing one the later is out of reach. The
    // result is null for an unknown id and for a slot showing another kind of element.
    std::shared_ptr<HoursEditModel> Edit(const QString& id) {
        for (const auto& slot : form->Tabs()[0]->CustomModels()) {
            if (slot->Id() == id)
                return std::dynamic_pointer_cast<HoursEditModel>(slot->Model());
        }
        return nullptr;
    }

    static QStringList Keys(const ValueMap& values) { return values.Keys(); }

    void Type(const QString& id, const QString& text) {
        Await(Edit(id)->AssignNewValueAsync(text, true, true, true, true));
        RunQueuedWork();
    }

    std::shared_ptr<FormPageModel> form;
    // Declared after the form, so it is destroyed first and never outlives the page its callback
    // points to.
    std::shared_ptr<PageElementsValidationHandler> handler;
};

TEST_F(PageElementsValidationHandlerTest, ValidatesEveryEditAndRecordsEveryValueAlsoAfterAnInvalidOne) {
    Show(uR"([
        { type: 'hoursEdit', props: { id: 'monday', value: '8', maxLength: 1 } },
        { type: 'labelElement', props: { id: 'note', text: 'Hours' } },
        { type: 'hoursEdit', props: { id: 'tuesday', value: '1', maxLength: 1 } },
        { type: 'hoursEdit', props: { id: 'friday', value: '4', maxLength: 1 } }])"_s);
    // Both new texts exceed the limit of 1. The invalid "12" comes before friday, so finding
    // friday's "400" in the holder proves that validation went on past the first failure.
    Type(u"tuesday"_s, u"12"_s);
    Type(u"friday"_s, u"400"_s);

    auto holder = PageElementsValidationHandler::GetElementsValidator(u"form"_s);
    handler->Validate(holder);
    EXPECT_FALSE(holder.IsValid);
    EXPECT_FALSE(handler->IsValid());
    // The label has a slot too but adds no key, and the keys follow the order of the slots.
    EXPECT_EQ(Keys(holder.CurrentValues), (QStringList{"monday", "tuesday", "friday"}));
    EXPECT_EQ(holder.CurrentValues[u"friday"_s], "400");
    EXPECT_EQ(holder.OriginalValues[u"tuesday"_s], "1");
    EXPECT_FALSE(handler->IsCurrentValueEqualsInitialValue());

    LogCapture log;
    handler->SetErrorForElement(true, u"monday"_s, u"Not on a holiday"_s);
    EXPECT_EQ(Edit(u"monday"_s)->PageValidationResult(), u"Not on a holiday"_s);
    // An id that no edit has leads to a logged warning, not an exception.
    handler->SetErrorForElement(true, u"sunday"_s, u"Closed"_s);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Could not find element with id $sunday")) << log.Text();
}

TEST_F(PageElementsValidationHandlerTest, FollowsEachSlotsModelAndCountsAnIdOnlyOnceWhenItsEditReturns) {
    Show(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8' } },
              { type: 'hoursEdit', props: { id: 'tuesday', value: '7' } }])"_s);
    Type(u"tuesday"_s, u"9"_s);
    EXPECT_FALSE(handler->IsCurrentValueEqualsInitialValue());

    // The slot now shows an error element: its edit's value is no longer the page's.
    Apply(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8' } },
               { type: 'mapElement', props: { id: 'tuesday' } }])"_s);
    auto holder = PageElementsValidationHandler::GetElementsValidator({});
    handler->Validate(holder);
    // The typed "9" against the initial "7" was the only difference, so it disappears together
    // with tuesday's edit.
    EXPECT_EQ(Keys(holder.CurrentValues), QStringList{"monday"});
    EXPECT_TRUE(handler->IsCurrentValueEqualsInitialValue());

    // The edit comes back as a new one, and its id is no duplicate.
    Apply(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8' } },
               { type: 'hoursEdit', props: { id: 'tuesday', value: '6' } }])"_s);
    // A fresh holder, so values collected by the previous run cannot satisfy the checks below.
    holder = PageElementsValidationHandler::GetElementsValidator({});
    handler->Validate(holder);
    EXPECT_TRUE(holder.IsValid);
    EXPECT_EQ(holder.CurrentValues[u"tuesday"_s], "6");
    // Compares pointers: the handler must return the model now in the slot, not the one it knew
    // before.
    EXPECT_EQ(handler->GetEditById(u"tuesday"_s), Edit(u"tuesday"_s));
}

TEST_F(PageElementsValidationHandlerTest, ASharedIdFailsValidationOnlyWhileTwoEditsShareIt) {
    Show(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8' } },
              { type: 'hoursEdit', props: { id: 'monday', value: '4' } }])"_s);
    auto holder = PageElementsValidationHandler::GetElementsValidator({});
    EXPECT_THROWS(handler->Validate(holder), JsApiInvalidUsageException,
                  "Id 'monday' is used more than once. The ids on a page must be unique.");
    // Values are those of the first edit of the id.
    handler->GetValues(holder);
    // The first edit has "8" and the second "4". GetValues reads them without the exception that
    // Validate throws.
    EXPECT_EQ(holder.CurrentValues[u"monday"_s], "8");

    // A page that validates as the user types shows the refusal on the error page; the edit keeps what was typed.
    form->AutoValidation = true;
    Type(u"monday"_s, u"7"_s);
    // Type returns normally despite the duplicate id, so the refusal has to be observed through
    // the recorded error pages.
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    EXPECT_THAT(views->ErrorPages.first().toStdString(), testing::HasSubstr("Id 'monday' is used more than once."));
    EXPECT_EQ(Edit(u"monday"_s)->CurrentValue(), "7");
    form->AutoValidation = false;

    // With one monday left, the same handler validates again, so the earlier refusal leaves
    // nothing behind.
    Apply(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8' } }])"_s);
    holder = PageElementsValidationHandler::GetElementsValidator({});
    handler->Validate(holder);
    EXPECT_TRUE(holder.IsValid);
}

TEST_F(PageElementsValidationHandlerTest, ACommitTellsEveryEditAndAnAutomaticValidationFinishesOnceAllAreValid) {
    Show(uR"([{ type: 'hoursEdit', props: { id: 'monday', value: '8', maxLength: 1 } },
              { type: 'hoursEdit', props: { id: 'tuesday', value: '7', maxLength: 1 } }])"_s);
    int finished = 0;
    // Its callback holds a reference to the counter, which is declared earlier and therefore
    // outlives the subscription.
    const Subscription counting = handler->OnValidFinalizeElement.Subscribe([&] { ++finished; });

    Type(u"monday"_s, u"6"_s);
    WaitUntil([&] { return Edit(u"tuesday"_s)->Heard.size() == 1; });
    EXPECT_EQ(Edit(u"tuesday"_s)->Heard, QStringList{"monday"});
    EXPECT_EQ(Edit(u"monday"_s)->Heard, QStringList{"monday"});
    // Both values are valid here, yet nothing finishes, because automatic validation is still off.
    EXPECT_EQ(finished, 0);

    form->AutoValidation = true;
    Type(u"tuesday"_s, u"5"_s);
    // "6" and "5" each fit the limit of 1, so this commit finds all edits valid and raises the
    // event once.
    WaitUntil([&] { return finished == 1; });
    EXPECT_TRUE(handler->IsValid());
}

} // namespace
} // namespace Korvid

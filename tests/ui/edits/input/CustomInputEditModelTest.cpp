/*
 * Tests an edit model that is fed finished values instead of typed text, by way of a minimal
 * number edit. Picks and the view's clear subscription go through the view-model, focus and cancel
 * through the edit itself. The script's record function lists each commit as value and source,
 * such as 5/user. Commits may arrive after the call that caused them, so tests wait for the list
 * to grow before they compare it.
 */
#include "ui/edits/EditsTest.h"
#include "ui/edits/input/CustomInputEditViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/services/edits/EditService.h"

namespace Korvid {
namespace {

/// A number edit as the typed boxes feed it: finished values, no text of its own.
class CountEditModel : public CustomInputEditModel<std::optional<Decimal>> {
public:
    // Only the props matter here; the second argument, the children, is ignored.
    void Update(const IJsObject& props, const IJsObject&) override { UpdateEditDefinition(props); }
    bool GetIsClearButtonVisible() const override { return false; }

protected:
    /// Script numbers are doubles.
    std::optional<Decimal> GetInitialValue(const Korvid::Value& value) const override {
        // Whatever is not a number, a missing value included, leaves the edit without a value.
        return value.IsNumber() ? std::optional(Decimal::FromDouble(value.AsDouble())) : std::nullopt;
    }
};

class CustomInputEditModelTest : public EditsTest {
protected:
    std::shared_ptr<CountEditModel> CountOf(const QString& props) {
        auto edit = Make<CountEditModel>();
        Update(*edit, props);
        // Each call replaces the fixture's view-model, so it belongs to the edit made last.
        viewModel = std::make_shared<CustomInputEditViewModel<std::optional<Decimal>>>(
            Make<VirtualCustomElementModel>(u"count"_s), edit);
        return edit;
    }

    std::shared_ptr<CustomInputEditViewModel<std::optional<Decimal>>> viewModel;
    ScopedService editService{Service::EditService, Make<EditService>()};
};

TEST_F(CustomInputEditModelTest, APickCommitsAtOnceAndCancelCommitsTheValueOfTheFocusOnce) {
    const auto edit = CountOf(u"({ value: 2, valueCommitted: record })"_s);
    Await(edit->OnFocusedAsync());
    viewModel->AssignValueFromPicker(Decimal(5));
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_TRUE(edit->IsFocused());

    Await(edit->CancelButtonClickedAsync());
    WaitUntil([&] { return Committed().size() == 2; });
    // Lets a surplus commit come through, which the wait for the second one alone would miss.
    RunQueuedWork();
    // The pick had already sent 5, so cancel has to send the 2 found at the focus.
    EXPECT_EQ(Committed(), QStringList({u"5/user"_s, u"2/user"_s}));
    EXPECT_FALSE(edit->IsFocused());

    // Cancel after a focus that changed nothing commits nothing.
    Await(edit->OnFocusedAsync());
    Await(edit->CancelButtonClickedAsync());
    EXPECT_EQ(Committed().size(), 2);
}

TEST_F(CustomInputEditModelTest, ACancelAfterTheParentsValueReturnsToIt) {
    const auto edit = CountOf(u"({ value: 2, valueCommitted: record })"_s);
    Await(edit->OnFocusedAsync());
    // Arrives during the focus and takes the place of 2 as the value that cancel returns to.
    edit->UpdateValueFromParentInlineEditElement(*js.Snapshot(u"({ value: 7 })"_s));
    viewModel->AssignValueFromPicker(Decimal(5));
    Await(edit->CancelButtonClickedAsync());
    EXPECT_EQ(edit->Value(), Decimal(7));
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(Committed(), QStringList({u"5/user"_s, u"7/user"_s}));
}

TEST_F(CustomInputEditModelTest, IsValidlyEmptyOnlyWithoutValueAndTextWhereNullIsAllowed) {
    const auto nullable = CountOf(u"({ isNullAllowed: true })"_s);
    EXPECT_TRUE(nullable->HasValidEmptyInput());
    nullable->SetText(u"1."_s);
    EXPECT_FALSE(nullable->HasValidEmptyInput()) << "text that made no value yet";
    nullable->SetText(u""_s);
    // Now the text is empty but the value is 1, so the edit still does not count as empty.
    Await(nullable->AssignNewValueAsync(Decimal(1), false, false, false, false));
    EXPECT_FALSE(nullable->HasValidEmptyInput());
    EXPECT_FALSE(CountOf(u"({})"_s)->HasValidEmptyInput());
}

TEST_F(CustomInputEditModelTest, AClearRequestReachesEveryViewInOrder) {
    const auto edit = CountOf(u"({})"_s);
    // Nobody listens yet, and the request is not kept for those who subscribe later: it adds
    // nothing to the list.
    edit->InvokeClearRequested();
    QStringList heard;
    const Subscription first = edit->ClearRequested.Subscribe([&](auto*) { heard.append(u"first"_s); });
    const Subscription second = edit->ClearRequested.Subscribe([&](auto* sender) {
        EXPECT_EQ(sender, edit.get());
        heard.append(u"second"_s);
    });
    // Optional, so that the reset below can end this subscription while the other two live on:
    // three entries from the next request, two from the last.
    std::optional<Subscription> view = viewModel->SubscribeClearRequested([&] { heard.append(u"view"_s); });
    edit->InvokeClearRequested();
    view.reset();
    edit->InvokeClearRequested();
    EXPECT_EQ(heard, QStringList({u"first"_s, u"second"_s, u"view"_s, u"first"_s, u"second"_s}));
}

} // namespace
} // namespace Korvid

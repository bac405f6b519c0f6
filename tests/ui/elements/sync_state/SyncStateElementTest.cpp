/*
 * Checks the sync state element at two levels: which state and error its model derives from a list
 * of modification blocks, and how the card shows them in a desktop and a phone window. The tests
 * keep hold of a block after handing it to the model and change its status there. The model, and
 * the card above it, must follow without another SetBlocks call. A second SetBlocks then replaces
 * the list as a whole.
 */
#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/sync_state/SyncStateElementViewModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

using enum ModificationBlockStatus;

/// A block whose state a test changes, as the synchronization changes a real one's.
class TestBlock : public Quillmark::ObservableObject, public IModificationBlock {
public:
    // These macros supply the setters that the constructor calls and that the tests use while a
    // model already holds the block.
    STORED_VALUE(ModificationBlockStatus, Status)
    STORED_VALUE(QString, Message)

public:
    TestBlock(ModificationBlockStatus status, QString message = {}) {
        SetStatus(status);
        SetMessage(std::move(message));
    }

    // All blocks share one id, so no expectation here can rest on telling blocks apart by it.
    QString Id() const override { return u"b"_s; }
    QString ErrorCode() const override { return {}; }
    std::optional<DateTime> RetryAt() const override { return {}; }
};

// The range constructor turns each TestBlock pointer into an element of the list's own type, which
// a braced list of them would not do in one step.
ModificationBlockList Blocks(std::initializer_list<std::shared_ptr<TestBlock>> blocks) {
    return {blocks.begin(), blocks.end()};
}

using SyncStateElementModelTest = ElementsTest;

TEST_F(SyncStateElementModelTest, OnlyTheFirstBlockCounts) {
    // No Caption means that no state model is expected at all, and no Error that no error model
    // is. A single Failed block gives both: the state reads "Pending" and the block's message
    // becomes the error's text. Where Transferred stands before Failed, the message "late" must
    // not turn up anywhere.
    const struct {
        ModificationBlockList Given;
        std::optional<QString> Caption, Icon;
        std::optional<QString> Error;
    } cases[] = {
        {{}, u"Synced"_s, Icon::CheckSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Open)}), u"Pending"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Locked)}), u"Locked"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Blocked)}), u"Blocked"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Transferred), Make<TestBlock>(Failed, u"late"_s)}), u"Synced"_s, Icon::CheckSmall,
         std::nullopt},
        {Blocks({Make<TestBlock>(Failed, u"Order is closed"_s)}), u"Pending"_s, Icon::ClockSmall, u"Order is closed"_s},
        {Blocks({Make<TestBlock>(Unknown)}), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Caption.value_or(u"no state"_s).toStdString() + (each.Error ? " with error" : ""));
        const auto [state, error] = SyncStateElementModel::GetModels(each.Given);
        // Presence is compared first, so that a state that exists has a Caption and an Icon to be
        // compared with. The error below is handled the same way.
        ASSERT_EQ(state != nullptr, each.Caption.has_value());
        if (state) {
            EXPECT_EQ(state->Caption(), *each.Caption);
            EXPECT_EQ(state->ImageSource(), *each.Icon);
            EXPECT_EQ(state->FontSize, Service::DeviceConfiguration->SmallText());
        }
        ASSERT_EQ(error != nullptr, each.Error.has_value());
        if (error) {
            EXPECT_EQ(error->Title()->Caption(), "Error");
            EXPECT_EQ(error->Title()->ImageSource(), Icon::ErrorSmall);
            EXPECT_EQ(error->ColorStyle(), ColorStyle::Danger);
            EXPECT_FALSE(error->FullColor());
            EXPECT_EQ(error->Description()->Text(), *each.Error);
            EXPECT_EQ(error->Description()->ActionCount(), 0);
        }
    }

    // The model reads the same objects until the list or its first block changes.
    const auto model = Make<SyncStateElementModel>(*js.Snapshot(u"({})"_s), *js.Snapshot(u"({})"_s));
    const auto block = Make<TestBlock>(Failed, u"Order is closed"_s);
    model->SetBlocks(Blocks({block}));
    // Holding this pointer keeps the first object alive, so a newly made one could not have the
    // same address. Equality in the next check therefore proves that the object was reused.
    const auto error = model->ErrorNotification();
    ASSERT_TRUE(error);
    EXPECT_EQ(model->ErrorNotification(), error);
    EXPECT_EQ(model->SyncState(), model->SyncState());
    // Only the block changes here. The model has to notice that by itself and drop the error it
    // had kept.
    block->SetStatus(Transferred);
    EXPECT_FALSE(model->ErrorNotification());
    EXPECT_EQ(model->SyncState()->Caption(), "Synced");
    model->SetBlocks(Blocks({Make<TestBlock>(Open)}));
    EXPECT_EQ(model->SyncState()->Caption(), "Pending");
}

class SyncStateElementTest : public ElementsTest, public testing::WithParamInterface<WindowForm> {
protected:
    // The form's size and idiom go to the base, which opens the window before the test body runs.
    SyncStateElementTest() : ElementsTest(GetParam().Window) {}
};

TEST_P(SyncStateElementTest, ShowsWhyTheChangesFailedUntilTheyGoThrough) {
    // The description is long enough to need two lines in both windows; the check of its line
    // count below depends on that length.
    const auto model = Make<SyncStateElementModel>(
        *js.Snapshot(u"({ heading: 'Order 4711', description: 'The changes to this order, as far as the office has "
                     u"them. The report and the signatures follow with the next synchronization, and so do the parts "
                     u"that were used.' })"_s),
        *js.Snapshot(u"({})"_s));
    const auto block = Make<TestBlock>(Failed, u"The order was closed in the office."_s);
    model->SetBlocks(Blocks({block}));
    // The time is handed over as finished text, so the result does not depend on a clock.
    model->SetSyncTimestamp(Make<TitleWithIconModel>(u"Today 10:42"_s, u"stock-Clock"_s));
    // Kept to show further down that an update changes this object and does not replace it.
    const auto heading = model->Heading();
    EXPECT_EQ(heading->Caption(), "Order 4711");

    // The slot wraps the model that is already there, so the test can go on changing the model and
    // its block directly.
    const auto slot = Make<VirtualCustomElementModel>(u"sync"_s, model);
    const auto viewModel = factory->GetViewModel(slot);
    ASSERT_TRUE(std::dynamic_pointer_cast<SyncStateElementViewModel>(viewModel));
    ShowElements({viewModel});
    window.Settle();
    // Without a picture the heading keeps the icon's room.
    EXPECT_EQ(window.BoundsOf("heading.caption").left() - window.BoundsOf("description").left(), 16 + 4);
    EXPECT_EQ(window.Property("description", "lineCount").toInt(), 2);

    // The error box: a danger card titled "Error" with the message below in small text.
    EXPECT_TRUE(window.IsShown("error"));
    EXPECT_EQ(window.Property("error.frame", "radius").toDouble(), 6);
    // The search for "title" starts inside the error's own heading row, so a title elsewhere in
    // the window cannot be taken for it.
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("error.titleAndIcon"))), "Error");
    EXPECT_TRUE(window.TextOf("error.description").contains("The order was closed"));
    EXPECT_EQ(window.Property("error.description", "font").value<QFont>().pixelSize(),
              int(Service::DeviceConfiguration->SmallText()));
    // The two items touch, and the visible distance comes from the padding inside the text item: 0
    // between the bounds plus 8 above the first line.
    EXPECT_EQ(window.BoundsOf("error.description").top() - window.BoundsOf("error.titleAndIcon").bottom(), 0);
    EXPECT_EQ(window.Property("error.description", "topPadding").toDouble(), 8);

    // The footer: state, then time, centred between the rule and the card's edge.
    EXPECT_EQ(window.TextOf("syncState.caption"), "Pending");
    EXPECT_EQ(window.TextOf("syncTimestamp.caption"), "Today 10:42");
    EXPECT_EQ(window.BoundsOf("syncState.caption").left() - window.BoundsOf("syncState.icon").right(), 16);
    EXPECT_EQ(window.BoundsOf("syncTimestamp.icon").left() - window.BoundsOf("syncState.caption").right(), 32);
    EXPECT_EQ(window.BoundsOf("syncTimestamp.caption").left() - window.BoundsOf("syncTimestamp.icon").right(), 5);
    // The icon is centred in the part under the rule and not in the whole footer. A centre that is
    // 8 lower means that 16 more is kept free above that part than below it.
    EXPECT_EQ(window.BoundsOf("syncState.icon").center().y() - window.BoundsOf("footer").center().y(), 8);
    SaveInBothThemes(u"sync-state-"_s + GetParam().Name);

    // A new heading from the script changes the same heading model.
    // A heading longer than its line wraps.
    model->Update(*js.Snapshot(u"({ heading: 'Work order 4711 for the pump house in hall 3, with the cooling circuit "
                               u"and the spare pump that the office added', icon: 'stock-Sync' })"_s),
                  *js.Snapshot(u"({})"_s));
    // Compares pointers: whoever holds the heading model sees the new text without fetching it
    // again.
    EXPECT_EQ(model->Heading(), heading);
    window.Settle();
    EXPECT_TRUE(window.TextOf("heading.caption").startsWith("Work order 4711"));
    // On the phone the heading must take at least two lines; on the wider desktop one is enough.
    EXPECT_GT(window.Property("heading.caption", "lineCount").toInt(), GetParam().Name == "phone" ? 1 : 0);
    // The new definition has no description, so the old text must go and not stay from the update
    // before.
    EXPECT_EQ(window.TextOf("description"), "");

    // The same block goes through, and the card must change both its footer and its error box from
    // that alone.
    block->SetStatus(Transferred);
    window.Settle();
    EXPECT_EQ(window.TextOf("syncState.caption"), "Synced");
    EXPECT_FALSE(window.IsShown("error"));

    // A new list shows at once; a first block in no known state shows no state.
    model->SetBlocks(Blocks({Make<TestBlock>(Unknown)}));
    window.Settle();
    EXPECT_EQ(window.TextOf("syncState.caption"), "");
    // The icon is checked as well as the caption, because a picture left over would still claim a
    // state.
    EXPECT_EQ(window.Property("syncState.icon", "source").toString(), "");
}

// The names also end up in the names of the saved pictures, and the check of the heading's lines
// compares with "phone", so renaming that form would change what is expected of it.
INSTANTIATE_TEST_SUITE_P(, SyncStateElementTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 500}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid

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
    STORED_VALUE(ModificationBlockStatus, Status)
    STORED_VALUE(QString, Message)

public:
    TestBlock(ModificationBlockStatus status, QString message = {}) {
        SetStatus(status);
        SetMessage(std::move(message));
    }

    QString Id() const override { return u"b"_s; }
    QString ErrorCode() const override { return {}; }
    std::optional<DateTime> RetryAt() const override { return {}; }
};

ModificationBlockList Blocks(std::initializer_list<std::shared_ptr<TestBlock>> blocks) {
    return {blocks.begin(), blocks.end()};
}

TEST(SyncStateElementModelTest, OnlyTheFirstBlockCounts) {
    const struct {
        ModificationBlockList Given;
        QString Caption, Icon;
        std::optional<QString> Error;
    } cases[] = {
        {{}, u"Synced"_s, Icon::CheckSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Open)}), u"Pending"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Locked)}), u"Locked"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Blocked)}), u"Blocked"_s, Icon::ClockSmall, std::nullopt},
        {Blocks({Make<TestBlock>(Transferred), Make<TestBlock>(Failed, u"late"_s)}), u"Synced"_s, Icon::CheckSmall,
         std::nullopt},
        {Blocks({Make<TestBlock>(Failed, u"Order is closed"_s)}), u"Pending"_s, Icon::ClockSmall, u"Order is closed"_s},
        {Blocks({Make<TestBlock>(Unknown)}), u""_s, u""_s, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Caption.toStdString() + (each.Error ? " with error" : ""));
        const auto state = SyncStateElementModel::StateOf(each.Given);
        EXPECT_EQ(state.Caption, each.Caption);
        EXPECT_EQ(state.Icon, each.Icon);
        EXPECT_EQ(state.ErrorMessage, each.Error);
    }
}

class SyncStateElementTest : public ElementsTest, public testing::WithParamInterface<WindowForm> {
protected:
    SyncStateElementTest() : ElementsTest(GetParam().Window) {}
};

TEST_P(SyncStateElementTest, ShowsWhyTheChangesFailedUntilTheyGoThrough) {
    const auto model = Make<SyncStateElementModel>(u"Order 4711"_s, u"stock-Sync"_s,
                                                   u"The changes to this order, as far as the office has them. The "
                                                   u"report and the signatures follow with the next synchronization, "
                                                   u"and so do the parts that were used."_s);
    const auto block = Make<TestBlock>(Failed, u"The order was closed in the office."_s);
    model->SetBlocks(Blocks({block}));
    model->SetSyncTimestamp(Make<TitleWithIconModel>(u"Today 10:42"_s, u"stock-Clock"_s));
    const auto heading = model->Heading();
    model->Update(*js.Snapshot(u"({ heading: 'Work order 4711', icon: 'stock-Sync', description: "
                               u"'The changes to this order, as far as the office has them. The report and the "
                               u"signatures follow with the next synchronization, and so do the parts that were "
                               u"used.' })"_s),
                  *js.Snapshot(u"({})"_s));
    EXPECT_EQ(model->Heading(), heading);
    EXPECT_EQ(heading->Caption(), "Work order 4711");

    const auto slot = Make<VirtualCustomElementModel>(u"sync"_s, model);
    const auto viewModel = factory->GetViewModel(slot);
    ASSERT_TRUE(std::dynamic_pointer_cast<SyncStateElementViewModel>(viewModel));
    ShowElements({viewModel});
    window.Settle();
    SaveInBothThemes(u"sync-state-"_s + GetParam().Name);
    EXPECT_EQ(window.TextOf("syncState.caption"), "Pending");
    EXPECT_EQ(window.TextOf("syncTimestamp.caption"), "Today 10:42");
    EXPECT_TRUE(window.IsShown("error"));
    EXPECT_EQ(window.TextOf(window.Find("title", window.Find("error"))), "Error");
    EXPECT_TRUE(window.TextOf(window.Find("description", window.Find("error"))).contains("The order was closed"));
    EXPECT_EQ(window.Property("description", "lineCount").toInt(), 2);

    block->SetStatus(Transferred);
    window.Settle();
    EXPECT_EQ(window.TextOf("syncState.caption"), "Synced");
    EXPECT_FALSE(window.IsShown("error"));
}

INSTANTIATE_TEST_SUITE_P(, SyncStateElementTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 500}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid

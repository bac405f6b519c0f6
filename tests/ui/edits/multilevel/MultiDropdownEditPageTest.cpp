#include "framework/errors/Exception.h"
#include "support/ui/WindowForm.h"
#include "ui/edits/page/EditPageTest.h"

namespace Korvid {
namespace {

/// A fault by its kind, part and cause, starting at a blown electrical fuse; a render shows `levels` of them.
constexpr char FormGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [{ type: 'multiDropdownEdit', id: 'fault', props: {
        values: ['elec', 'fuse', 'blown'],
        inputChanged: (values, source) => committed.push('input ' + values.join(',') + '/' + source),
        valueCommitted: (values, source) => committed.push(values.join(',') + '/' + source),
        dropDowns: [{ id: 'kind', caption: 'Kind' }, { id: 'part', caption: 'Part' },
                    { id: 'cause', caption: 'Cause', assistiveText: 'What went wrong' }].slice(0, levels),
        options: [
            { caption: 'Electrical', value: 'elec', options: [
                { caption: 'Fuse', value: 'fuse', options: [{ caption: 'Blown', value: 'blown' }] },
                { caption: 'Cable', value: 'cable', options: [{ caption: 'Cut', value: 'cut' }] }] },
            { caption: 'Other', value: 'other' }] } }]
})))";

class MultiDropdownEditPageTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    MultiDropdownEditPageTest() : EditPageTest(GetParam().Window) {}

    QQuickItem* Level(const QString& id) { return window.Find(id, window.Find(u"multiDropdownEdit:fault"_s)); }

    void Choose(const QString& level, const QString& caption) {
        window.Click(window.Find(u"selectedOptionId"_s, Level(level))->parentItem());
        window.Click(window.FindText(caption, window.Find(u"dropdownMenuItems"_s)));
        window.WaitUntilGone(u"dropdownMenuItems"_s);
        // The page takes no input while the script hears of a choice; here the navigation only counts the block, so
        // the next choice waits for its end as a user must.
        WaitUntil([&] { return navigation->InputBlocks == 0; });
    }
};

TEST_P(MultiDropdownEditPageTest, ChoosingAnOptionWithoutChildrenResetsTheLaterLevelsAndSaysSo) {
    data.Js.Load(u"var levels = 3;"_s);
    ShowPageWithMenus(FormGenerator, {}, u"multiDropdownEdit:fault"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"selectedOptionCaption"_s, Level(u"cause"_s))), u"Blown"_s);
    EXPECT_FALSE(window.IsShown(u"dropdownEdit"_s)) << "each level's dropdown answers to its level's id";
    Choose(u"part"_s, u"Cable"_s);
    Choose(u"cause"_s, u"Cut"_s);
    Choose(u"kind"_s, u"Other"_s);
    // Should a call never come, the comparison says which.
    try {
        WaitUntil([&] { return Committed().size() == 5; });
    } catch (const TimeoutException&) {
    }
    EXPECT_EQ(Committed(), QStringList({u"input elec,cable,/user"_s, u"input elec,cable,cut/user"_s,
                                        u"elec,cable,cut/user"_s, u"input other,,/user"_s, u"other,,/user"_s}));
    for (const QString& level : {u"part"_s, u"cause"_s})
        EXPECT_EQ(window.TextOf(window.Find(u"assistiveText"_s, Level(level))), u"No options available"_s);
    window.SaveInBothThemes(u"edits/multi_dropdown_"_s + GetParam().Name, [&] { window.MoveTo({1, 1}); });

    // A render with fewer levels, and then with all again, shows one dropdown a level, found by the level's id.
    const auto shownLevels = [&] {
        qsizetype shown = 0;
        for (const QString& level : {u"kind"_s, u"part"_s, u"cause"_s})
            shown += window.FindAll(level, window.Find(u"multiDropdownEdit:fault"_s)).size();
        return shown;
    };
    for (const int levels : {2, 3}) {
        data.Js.Load(u"levels = %1;"_s.arg(levels));
        host->UpdatePage(u"test"_s);
        WaitUntil([&] { return shownLevels() == levels; });
        RunQueuedWork();
        EXPECT_EQ(shownLevels(), levels);
        EXPECT_EQ(window.IsShown(u"cause"_s), levels == 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, MultiDropdownEditPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid

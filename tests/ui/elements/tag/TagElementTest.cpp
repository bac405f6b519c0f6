/*
 * Checks the tag element from script definition to tap: which tags and texts the model keeps over
 * updates, what a refused definition leaves untouched, and how the card lays out and runs its
 * tags. The model tests hold on to objects from before an update and compare them afterwards. The
 * window tests place a card with many tags beside one with none, so their lookups start from one
 * card.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/tag/TagElementViewModel.h"

namespace Korvid {
namespace {

// The parentheses make the script read the braces as an object and not as a block.
QString Definition(const QString& props) {
    return "({ type: 'tagElement', props: " + props + " })";
}

using TagElementTest = FieldElementsTest;

TEST_F(TagElementTest, KeepsTagsByIdAndReadsAnythingButAnArrayAsNone) {
    const auto slot = ElementsTest::SlotOf(
        Definition(u"{ title: 'Skills', description: 'Needed on site', "
                   u"tags: [{ id: 'gas', caption: 'Gas' }, { id: 'ladder', caption: 'Ladder' }] }"_s));
    const auto model = std::dynamic_pointer_cast<TagElementModel>(slot->Model());
    ASSERT_TRUE(model);
    const auto title = model->Title();
    // The ladder is second now and first after the update, so finding the same object again shows
    // that tags are matched by id and not by place.
    const auto ladder = model->Tags().at(1);
    const auto viewModel = std::dynamic_pointer_cast<TagElementViewModel>(factory->GetViewModel(slot));
    EXPECT_TRUE(viewModel->IsTagListVisible());

    // This definition drops "gas", renames "ladder", adds "van" and leaves the description out, so
    // one update covers all four cases.
    Await(slot->UpdateAsync(js.Snapshot(Definition(u"{ title: 'Skills now', tags: [{ id: 'ladder', caption: 'Long "
                                                   u"ladder' }, { id: 'van', caption: 'Van' }] }"_s)),
                            0, nullptr));
    EXPECT_EQ(model->Title(), title);
    EXPECT_EQ(title->Caption(), "Skills now");
    // A description that is left out becomes a null string, not just an empty one.
    EXPECT_TRUE(model->Description().isNull());
    EXPECT_FALSE(viewModel->HasDescription());
    ASSERT_EQ(model->Tags().size(), 2);
    EXPECT_EQ(model->Tags()[0], ladder);
    EXPECT_EQ(ladder->Caption(), "Long ladder");
    EXPECT_EQ(model->Tags()[1]->Id(), "van");

    // The last two are a string, which has a length, and a single tag without its array. Neither
    // may be read as a list.
    for (const char* tags : {"undefined", "[]", "'gas'", "{ id: 'gas' }"}) {
        SCOPED_TRACE(tags);
        Await(slot->UpdateAsync(js.Snapshot(Definition(u"{ description: 'x', tags: "_s + tags + u" }"_s)), 0, nullptr));
        EXPECT_TRUE(model->Tags().empty());
        EXPECT_FALSE(viewModel->IsTagListVisible());
    }

    // Here the footer is refused on creation, when there is no earlier content to keep, so the
    // slot shows an error element.
    const auto refused = ElementsTest::SlotOf(Definition(u"{ title: 'Skills', footer: { type: 'linkFooter' } }"_s));
    const auto error = std::dynamic_pointer_cast<ErrorElementViewModel>(factory->GetViewModel(refused));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorMessage(), "Only notes can be used as footer");
}

TEST_F(TagElementTest, ARefusedFooterOrTagChangesNothing) {
    const auto slot = ElementsTest::SlotOf(
        Definition(u"{ title: 'Skills', description: 'On site', tags: [{ id: 'gas', caption: 'Gas' }] }"_s));
    // The checks below read this held model and not the slot's current one, so they tell what the
    // refused update did to the objects themselves.
    const auto model = std::dynamic_pointer_cast<TagElementModel>(slot->Model());
    ASSERT_TRUE(model);
    const auto gas = model->Tags().at(0);

    // The footer is read first: a refused one changes nothing, not even a kept tag.
    Await(
        slot->UpdateAsync(js.Snapshot(Definition(u"{ title: 'Skills now', description: 'Changed', tags: [{ id: "
                                                 u"'gas', caption: 'Gas leak' }], footer: { type: 'linkFooter' } }"_s)),
                          0, nullptr));
    EXPECT_EQ(model->Title()->Caption(), "Skills");
    EXPECT_EQ(model->Description(), "On site");
    EXPECT_EQ(gas->Caption(), "Gas");

    // A refused tag changes nothing either.
    const auto other = ElementsTest::SlotOf(
        Definition(u"{ title: 'Skills', description: 'On site', tags: [{ id: 'gas', caption: 'Gas' }] }"_s));
    const auto otherModel = std::dynamic_pointer_cast<TagElementModel>(other->Model());
    ASSERT_TRUE(otherModel);
    // A copy of the list, so the comparison at the end would notice a tag that was added, dropped
    // or replaced in the model.
    const auto kept = otherModel->Tags();
    // The good tag comes before the refused one and has no caption. If tags were applied one by
    // one as they are read, "Gas" would already have lost its caption when 'van' fails.
    Await(other->UpdateAsync(
        js.Snapshot(Definition(u"{ title: 'Skills now', description: 'Changed', tags: [{ id: 'gas' }, 'van'] }"_s)), 0,
        nullptr));
    EXPECT_EQ(otherModel->Title()->Caption(), "Skills");
    EXPECT_EQ(otherModel->Description(), "On site");
    EXPECT_EQ(otherModel->Tags(), kept);
    EXPECT_EQ(kept.at(0)->Caption(), "Gas");
}

using TagElementWindowTest = FieldElementsWindowTest;

TEST_P(TagElementWindowTest, WrapsItsTagsBelowTheTextAndRunsATagsActionOnItsTap) {
    QString tags;
    // Each skill serves as id, caption and the word its action pushes to runs, so a tag can be
    // found and its run recognised by the same name. The comma after the last tag adds no element
    // to a script array.
    for (const char* skill : {"Gas", "Ladder", "Electrics", "Heat pumps", "Roofing", "First aid", "Welding", "Plumbing",
                              "Solar panels", "Asbestos awareness", "Confined spaces", "Forklift"})
        tags += Format("{{ id: '{0}', caption: '{0}', colorStyle: 'positive', actionAsync: () => runs.push('{0}') }},",
                       skill);
    const auto skills = ElementsTest::SlotOf(
        Definition(u"{ title: 'Skills', icon: 'stock-Bolt', description: 'What the technician must bring.', tags: ["_s +
                   tags + u"], footer: { type: 'noteFooter', caption: 'Checked by the office' } }"_s),
        u"skills"_s);
    const auto plain =
        ElementsTest::SlotOf(Definition(u"{ title: 'No skills', description: 'Nothing special.' }"_s), u"plain"_s);
    ShowElements({factory->GetViewModel(skills), factory->GetViewModel(plain)});
    window.Settle();
    SaveInBothThemes(u"tag-element-"_s + GetParam().Name);

    // Both cards contain items with the same names, so the lookups below are limited to this one.
    QQuickItem* const card = window.Find("tagElement:skills");
    EXPECT_EQ(window.BoundsOf(window.Find("tags", card)).top() -
                  window.BoundsOf(window.Find("description", card)).bottom(),
              20);
    // Twelve tags take more than one row in either form.
    EXPECT_GT(window.BoundsOf(window.Find("Forklift", card)).top(), window.BoundsOf(window.Find("Gas", card)).top());
    // Without tags there is nothing to keep a distance from, so the margin under the description
    // collapses.
    EXPECT_EQ(window.Find("descriptionMargin", window.Find("tagElement:plain"))->height(), 0);
    EXPECT_FALSE(window.IsShown("tags", window.Find("tagElement:plain")));
    EXPECT_TRUE(window.IsShown("footer", card));

    window.Click(window.Find("Ladder", card));
    // The action runs asynchronously, so the click may return before it has pushed its word.
    // Comparing the whole list afterwards also shows that no other tag ran.
    WaitUntil([&] { return Runs().size() == 1; });
    EXPECT_EQ(Runs(), QStringList{u"Ladder"_s});
}

INSTANTIATE_TEST_SUITE_P(, TagElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid

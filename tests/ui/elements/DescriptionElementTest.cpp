/*
 * Tests the description element, made of a heading, a title and a longer text, each of them
 * optional. The first test works on the models and checks that redefining the element changes
 * texts inside the same objects, so that what is bound to them stays valid. The window tests check
 * positions, plain text and very long texts as shown, once per form in FieldForms.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/description/DescriptionElementViewModel.h"

namespace Korvid {
namespace {

using DescriptionElementTest = FieldElementsTest;

TEST_F(DescriptionElementTest, KeepsItsLabelsAndShowsOnlyTextsThatAreMoreThanWhiteSpace) {
    const auto model = ModelOf<DescriptionElementModel>("notes");
    const auto viewModel = ViewModelOf<DescriptionElementViewModel>("notes");
    ASSERT_NE(viewModel, nullptr);
    // Kept from before the redefinitions, to be compared by pointer in each round below.
    const auto heading = model->Heading();
    const auto title = model->Title();
    EXPECT_EQ(heading->Text(), "Customer notes");
    EXPECT_TRUE(viewModel->HasHeading());
    EXPECT_EQ(viewModel->Title()->Caption()->Text(), "Before you start");

    // The rows run in order on one element. The first drops the title, the second leaves only
    // white space and the third brings everything back, so flags must be able to go both ways. The
    // doubled backslashes let the script see \n and \t as escapes.
    const struct {
        const char* Props;
        bool HasHeading;
        bool HasDescription;
    } cases[] = {
        {"{ description: 'Only this' }", false, true},
        {"{ heading: ' \\n ', description: '\\t' }", false, false},
        {"{ heading: 'Back again', title: 'Before you start', description: 'And more' }", true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        // Props goes in as an argument, so its braces are copied as they are; only those in the
        // format text need doubling.
        Redefine("notes", Format("({{ type: 'descriptionElement', id: 'notes', props: {} }})", each.Props));
        EXPECT_EQ(ViewModelOf<DescriptionElementViewModel>("notes"), viewModel);
        // The same labels and title, with their new texts.
        EXPECT_EQ(model->Heading(), heading);
        EXPECT_EQ(model->Title(), title);
        EXPECT_EQ(viewModel->Heading()->Text(), heading->Text());
        EXPECT_EQ(viewModel->HasHeading(), each.HasHeading);
        EXPECT_EQ(viewModel->HasDescription(), each.HasDescription);
    }
    // The text of the last row, read after the loop.
    EXPECT_EQ(viewModel->Description()->Text(), "And more");
}

using DescriptionElementWindowTest = FieldElementsWindowTest;

TEST_P(DescriptionElementWindowTest, ShowsTheHeadingAboveTheTitleAndTheWholeTextAsTyped) {
    Show({"notes", "hint"});
    QQuickItem* const description = In("descriptionElement:notes", "description");
    EXPECT_EQ(window.TextOf(description),
              "Ring twice.\nThe dog in the yard is friendly.\n<b>x</b> stays as it was typed.");
    QQuickItem* const lines = window.Find("portion0", description);
    // Plain text is what keeps the <b> in the notes visible as characters instead of making the x
    // bold.
    EXPECT_EQ(window.Property(lines, "textFormat").toInt(), Qt::PlainText);
    // Two line breaks make three lines, so no line was wrapped.
    EXPECT_EQ(window.Property(lines, "lineCount").toInt(), 3);
    EXPECT_FALSE(window.Property(lines, "truncated").toBool());

    const QRectF heading = window.BoundsOf(In("descriptionElement:notes", "heading"));
    const QRectF title = window.BoundsOf(In("descriptionElement:notes", "TitleWithIcon"));
    // Each right under the one before; the heading's own room is part of it.
    EXPECT_EQ(heading.bottom(), title.top());
    EXPECT_EQ(title.bottom(), window.BoundsOf(description).top());

    // A text alone takes the whole card: no heading, no title above it.
    QQuickItem* const hint = window.Find("descriptionElement:hint");
    // Looked up within the hint only, because the notes on the same page do show a heading and a
    // title.
    EXPECT_FALSE(window.IsShown("heading", hint));
    EXPECT_FALSE(window.IsShown("TitleWithIcon", hint));
    EXPECT_EQ(window.BoundsOf(In("descriptionElement:hint", "description")).top(), window.BoundsOf(hint).top());
    SaveForm(u"descriptions"_s);

    // A heading that goes and comes back shows through the same label.
    QQuickItem* const shownHeading = In("descriptionElement:notes", "heading");
    Redefine("notes", "({ type: 'descriptionElement', id: 'notes', props: { title: 'Before you start' } })");
    // The hint has no heading, so this waits for that of the notes.
    window.WaitUntilGone("heading");
    EXPECT_FALSE(window.IsShown("description", window.Find("descriptionElement:notes")));
    Redefine("notes", "({ type: 'descriptionElement', id: 'notes', props: { heading: 'Customer notes' } })");
    EXPECT_EQ(In("descriptionElement:notes", "heading"), shownHeading);

    // Notes of a megabyte show whole, with nothing to expand: their card has room for all of them.
    Redefine("notes",
             "({ type: 'descriptionElement', id: 'notes', props: { description: 'Check the seal. '.repeat(65536) } })");
    window.Settle();
    QQuickItem* const notes = In("descriptionElement:notes", "description");
    // The sentence has 16 characters with its final space, so 65536 copies make 1,048,576
    // characters.
    EXPECT_EQ(window.TextOf(notes), u"Check the seal. "_s.repeated(65536));
    // The first portion may hold just the beginning of the text, so it is tested as a prefix.
    EXPECT_TRUE(u"Check the seal. "_s.repeated(65536).startsWith(window.TextOf(window.Find("portion0", notes))));
    EXPECT_EQ(notes->findChild<QQuickItem*>(u"showMore"_s), nullptr);
    // 1,048,576 / 200 gives 5242 in whole numbers, the least number of lines expected. The height
    // of one line is that of the first portion divided by its line count, so the bound follows the
    // form's font and needs no fixed pixel value.
    EXPECT_GT(notes->height(), 65536 * 16 / 200 * window.BoundsOf(window.Find("portion0", notes)).height() /
                                   window.Property(window.Find("portion0", notes), "lineCount").toReal())
        << "a line for every 200 characters at least";
}

INSTANTIATE_TEST_SUITE_P(, DescriptionElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid

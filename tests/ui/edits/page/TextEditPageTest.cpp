/*
 * Runs text edits on a page made by a script's form generator, from key presses down to the values
 * that reach the script's `valueCommitted`. The tests show the same form, work in it as a user
 * would, and compare the recorded commits, written as the text, a slash and the source of the
 * change. Typing only validates; a commit comes when the focus leaves, Done is pressed or the page
 * closes. Script answers and renders can arrive later than the key that caused them, so the tests
 * wait for a visible result before they go on.
 */
#include "ui/edits/page/EditPageTest.h"
#include "ui/edits/text/TextEditViewModels.h"

namespace Korvid {
namespace {

/// A street that must have three letters (judged at once, or `slowly` where the props ask), and a note; `runs` counts
/// the generator's calls, and each run's street caption says which run it is.
constexpr char FormGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'textEdit', id: 'street', props: { caption: 'Street ' + (++runs), value: 'Elm',
          assistiveText: 'As on the letterbox', maximumNumberOfChars: 30, valueCommitted: record,
          validateInput: props.slow ? slowly : atLeast(3), barcodeScanner: {} } },
        { type: 'textEdit', id: 'serial', props: { caption: 'Serial number', value: 'SN-4411', readOnly: true } },
        { type: 'longTextEdit', id: 'note', props: { caption: 'Note', value: 'Leaks under the sink.\nBring a bucket.',
          valueCommitted: props.failing ? refuse : record } },
    ]
})))";

/// Text edits on a script page.
class TextEditPageTest : public EditPageTest {
protected:
    explicit TextEditPageTest(const TestWindowOptions& options = {}) : EditPageTest(options) {
        data.Js.Load(uR"(
            var pending = [];
            async function refuse(value) { throw new Error('The order is closed'); }
            function slowly(value) { return new Promise(resolve => pending.push({ value, resolve })); }
            function judge(valid) {
                for (const { value, resolve } of pending.splice(0))
                    resolve(valid(value) ? { result: 'valid' } : { result: 'invalid', message: 'Not ' + value });
            }
            function atLeast(length) {
                return value => (value ?? '').length >= length ? { result: 'valid' }
                                                              : { result: 'invalid', message: 'Too short' };
            })"_s);
    }

    // The note's input tells ShowPage that the page is up; the street's input is waited for as
    // well, because the tests click it or read it straight away.
    void Show(ValueMap props = {}) {
        ShowPage(FormGenerator, std::move(props), u"longTextEdit"_s);
        WaitUntil([&] { return window.IsShown(u"textEdit"_s); });
    }

    /// A part of the street's edit, such as its "caption".
    QQuickItem* StreetPart(const QString& id) { return window.Find(id, window.Find(u"textEdit:street"_s)); }
    // Looked up anew at each call, so comparing two results also tells whether a render replaced
    // the item.
    QQuickItem* Street() { return StreetPart(u"textEdit"_s); }
    QString StreetText() { return Street()->property("text").toString(); }
};

TEST_F(TextEditPageTest, TypingValidatesLeavingCommitsOnceAndCancelRestores) {
    Show();
    EXPECT_EQ(StreetText(), "Elm");
    SaveInBothThemes(u"text_edits"_s);

    // Typing judges each text, and commits nothing.
    window.Click(Street());
    ASSERT_TRUE(Street()->hasActiveFocus());
    // With everything selected, typing replaces "Elm". "Oa" has two letters and fails atLeast(3);
    // the "k" that follows makes three, and the message gives way to the usual assistive text.
    window.PressKey(Qt::Key_A, Qt::ControlModifier);
    window.Type(u"Oa"_s);
    WaitUntil([&] { return window.TextOf(StreetPart(u"assistiveText"_s)) == "Too short"; });
    SaveInBothThemes(u"text_edit_invalid"_s);
    window.Type(u"k"_s);
    WaitUntil([&] { return window.TextOf(StreetPart(u"assistiveText"_s)) == "As on the letterbox"; });
    EXPECT_EQ(window.TextOf(StreetPart(u"charCounter"_s)), "3/30");
    EXPECT_EQ(Committed(), QStringList());

    // Leaving for the note commits once.
    window.Click(window.Find(u"longTextEdit"_s));
    WaitUntil([&] { return !Committed().isEmpty(); });
    // The second visit changes nothing, so leaving again must not commit. Running the queued work
    // gives a wrong second commit the time to show up.
    window.Click(Street());
    window.Click(window.Find(u"longTextEdit"_s));
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));

    // Cancel on the toolbar goes back to the text of the focus, and leaves the edit.
    window.Click(Street());
    window.PressKey(Qt::Key_End);
    window.Type(u" Lane"_s);
    WaitUntil([&] { return StreetText() == "Oak Lane"; });
    // A click reaches the button only once it lies inside the window, so the test waits until its
    // lower edge is no longer below the window's.
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    SaveInBothThemes(u"text_edit_toolbar"_s);
    window.Click("cancel");
    window.Settle();
    // The text returns to "Oak", not to the script's "Elm", because "Oak" was there when this
    // focus began.
    WaitUntil([&] { return StreetText() == "Oak" && !Street()->hasActiveFocus(); });
    EXPECT_EQ(Committed(), QStringList({u"Oak/user"_s}));

    // Enter presses Done.
    window.Click(Street());
    window.PressKey(Qt::Key_End);
    window.Type(u" Road"_s);
    window.PressKey(Qt::Key_Return);
    // The cancelled edit added no entry, so this commit is the second.
    WaitUntil([&] { return Committed().size() == 2; });
    EXPECT_EQ(Committed().last(), u"Oak Road/user"_s);
    EXPECT_FALSE(Street()->hasActiveFocus());
}

TEST_F(TextEditPageTest, ARunOfTheGeneratorWhileTypingKeepsFocusAndText) {
    Show();
    QQuickItem* street = Street();
    window.Click(street);
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    EXPECT_EQ(window.TextOf(StreetPart(u"caption"_s)), "Street 1");

    // Runs the generator again. `runs` goes from 1 to 2, and the new caption tells when that
    // render has reached the screen.
    host->UpdatePage(u"test"_s);
    WaitUntil([&] { return window.TextOf(StreetPart(u"caption"_s)) == "Street 2"; });
    Settle(host);
    // The render must update the existing input. A new one would lose the focus and the cursor,
    // and the "s" typed next would not end up behind "Elmwood".
    EXPECT_EQ(Street(), street);
    EXPECT_TRUE(street->hasActiveFocus());
    EXPECT_EQ(StreetText(), "Elmwood");
    window.Type(u"s"_s);
    EXPECT_EQ(StreetText(), "Elmwoods");
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(TextEditPageTest, TheNoteGrowsWithItsLinesFromItsLeastHeight) {
    Show();
    QQuickItem* note = window.Find(u"longTextEdit"_s);
    const qreal twoLines = note->height();
    EXPECT_GE(twoLines, 100);
    window.Click(note);
    window.PressKey(Qt::Key_End, Qt::ControlModifier);
    // Past 100 characters as well, the frame follows each key, not a pause in typing, which would hide the line typed.
    window.Type(u" Then check the valve under the basin and the pipes behind the wall for rust."_s);
    for (int line = 0; line < 10; ++line) {
        window.PressKey(Qt::Key_Return);
        window.Type(u"More"_s);
        window.Settle();
        // Compared after each added line, so a frame that lags behind its text by a single line
        // fails at that line.
        EXPECT_EQ(note->height(), note->property("textHeight").toReal()) << "line " << line;
    }
    EXPECT_GT(note->height(), twoLines + 80);
    SaveInBothThemes(u"long_text_edit_grown"_s);
    window.PressKey(Qt::Key_A, Qt::ControlModifier);
    window.PressKey(Qt::Key_Delete);
    window.Settle();
    // Once empty, the note shrinks back to exactly its least height.
    WaitUntil([&] { return note->height() == 100; });
    Service::EditService->DoneButtonClicked();
    // An emptied note is still a change, and its commit has nothing before the slash.
    WaitUntil([&] { return Committed() == QStringList({u"/user"_s}); });
}

TEST_F(TextEditPageTest, EveryKeyInTheNoteReachesTheEditWhereverItIsTyped) {
    Show();
    QQuickItem* note = window.Find(u"longTextEdit"_s);
    window.Click(note);
    window.PressKey(Qt::Key_End, Qt::ControlModifier);
    // Thirty more lines put the end of the text far from its start, so the keys after Ctrl+Home
    // work at the other end of a long text.
    for (int line = 0; line < 30; ++line) {
        window.PressKey(Qt::Key_Return);
        window.Type(u"Line %1"_s.arg(line));
    }
    window.PressKey(Qt::Key_Home, Qt::ControlModifier);
    window.Type(u"Note: "_s);
    // Joins the first two lines.
    window.PressKey(Qt::Key_Down);
    // Backspace removes the line break only from the very start of the second line, which is why
    // Home comes first; "sink." and "Bring" then meet without a space.
    window.PressKey(Qt::Key_Home);
    window.PressKey(Qt::Key_Backspace);
    Service::EditService->DoneButtonClicked();
    WaitUntil([&] { return !Committed().isEmpty(); });
    QString typed = u"Note: Leaks under the sink.Bring a bucket."_s;
    for (int line = 0; line < 30; ++line)
        typed += u"\nLine %1"_s.arg(line);
    EXPECT_EQ(Committed(), QStringList({typed + u"/user"_s}));
}

TEST_F(TextEditPageTest, ClosingThePageCommitsTheFocusedEdit) {
    Show();
    window.Click(Street());
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    WaitUntil([&] { return StreetText() == "Elmwood"; });
    // The view goes first and the page after it, while the edit still has the focus and Done was
    // never pressed. The typed text must outlive both.
    window.ShowQml("Item {}");
    page.reset();
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
    // The service must not go on pointing at an edit whose page is gone.
    EXPECT_EQ(Service::EditService->CurrentEdit(), nullptr);
}

TEST_F(TextEditPageTest, AValueThatTheScriptRefusesIsToldOnTheErrorPageAndTheEditKeepsIt) {
    Show({{u"failing"_s, true}});
    QQuickItem* note = window.Find(u"longTextEdit"_s);
    window.Click(note);
    window.PressKey(Qt::Key_End, Qt::ControlModifier);
    window.Type(u" Call first."_s);
    // Taking the focus from the note starts its commit, which `failing` has bound to `refuse`.
    window.Click(Street());
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    // The entry is the page's heading and the script's own message, joined by a bar.
    EXPECT_EQ(views->ErrorPages, QStringList({u"valueCommitted thrown an Exception.|The order is closed"_s}));
    EXPECT_TRUE(note->property("text").toString().endsWith(u"Call first."_s));
    // A failed commit must leave no input block behind, or the user could not go on.
    EXPECT_EQ(navigation->InputBlocks, 0);
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(TextEditPageTest, WithASlowValidatorAnInvalidValueIsNeverCommitted) {
    Show({{u"slow"_s, true}});
    window.Click(Street());
    window.PressKey(Qt::Key_End);
    window.Type(u"!"_s);
    // The user leaves before the script has judged what was typed.
    window.Click(window.Find(u"longTextEdit"_s));
    // The promise for "Elm!" is still open here, so even with all queued work done nothing may be
    // committed.
    RunQueuedWork();
    EXPECT_EQ(Committed(), QStringList());
    // Answers the waiting texts: "Elm!" contains the mark and is turned down with its own message.
    data.Js.Run(u"judge(value => !value.includes('!'))"_s);
    WaitUntil([&] { return window.TextOf(StreetPart(u"assistiveText"_s)) == "Not Elm!"; });
    EXPECT_EQ(Committed(), QStringList());

    window.Click(Street());
    window.PressKey(Qt::Key_Backspace);
    window.Type(u"wood"_s);
    window.TabAway();
    // This time the answer is valid, and the commit that waited for it follows without another
    // action by the user.
    data.Js.Run(u"judge(value => !value.includes('!'))"_s);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
}

class TextEditPageOnAPhoneTest : public TextEditPageTest {
protected:
    TextEditPageOnAPhoneTest() : TextEditPageTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(TextEditPageOnAPhoneTest, FitsTheNarrowScreen) {
    Show();
    EXPECT_LE(window.BoundsOf(StreetPart(u"editBorder"_s)).right(), 390);
    // The street's props hold a `barcodeScanner`, and even an empty one brings the button.
    EXPECT_TRUE(window.IsShown(u"barcodeButton"_s));
    EXPECT_EQ(window.TextOf(window.Find(u"currentInput"_s, window.Find(u"textEdit:serial"_s))), "SN-4411");
    window.Click(Street());
    window.Type(u"x"_s);
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    SaveInBothThemes(u"text_edits_phone"_s);
}

} // namespace
} // namespace Korvid

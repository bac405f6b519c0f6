#include "ui/edits/page/TextWindowTest.h"
#include "ui/edits/text/EditorTextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>

namespace Korvid {
namespace {

/// A summary of several lines whose script gives its first text.
constexpr char SummaryForm[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'longTextEdit', id: 'summary', props: { caption: 'Summary', value: props.value ?? '',
                                                        valueCommitted: record } },
        { type: 'textEdit', id: 'other', props: { caption: 'Other' } },
    ]
})))";

/// One paragraph far longer than the editor's part: numbered words, so that any part of it is told from any other.
QString LongParagraph(int words) {
    QString paragraph;
    for (int word = 0; word < words; ++word)
        paragraph += (word % 7 == 3 ? u"longer%1 "_s : u"w%1 "_s).arg(word);
    return paragraph.trimmed();
}

/// The summary with a paragraph that its editor holds only a part of, in the real window.
class LongParagraphEditorTest : public TextWindowTest<EditorTextWindow> {
protected:
    LongParagraphEditorTest() : TextWindowTest(SummaryForm, u"longTextEdit"_s) {}

    QQuickItem* Input() override { return window.Find(u"longTextEdit"_s); }
    QQuickItem* Head() { return Input()->findChild<QQuickItem*>(u"textHead"_s); }
    QQuickItem* Tail() { return Input()->findChild<QQuickItem*>(u"textTail"_s); }
    /// What the pieces of the head or the tail show, from the top, without the line break that a piece leaves out
    /// where it ends a paragraph.
    static QString TextOf(const QQuickItem* stack) {
        QList<QQuickItem*> pieces = stack->childItems();
        std::ranges::sort(pieces, {}, &QQuickItem::y);
        QString text;
        for (const QQuickItem* piece : pieces)
            text += piece->property("text").toString();
        return text;
    }
    static QString Unbroken(QString text) { return text.remove(u'\n'); }
    /// Where the lines of a TextEdit's text begin, from `offset` on.
    static void AddLineStarts(const QQuickItem* edit, qsizetype offset, std::vector<qsizetype>& starts) {
        QTextDocument* document = edit->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
            for (int line = 0; line < block.layout()->lineCount(); ++line)
                starts.push_back(offset + block.position() + block.layout()->lineAt(line).textStart());
        }
    }
    /// Where the lines that the head, the editor and the tail show begin in the whole text.
    std::vector<qsizetype> ShownLineStarts() {
        const QString whole = Whole();
        std::vector<qsizetype> starts;
        for (QQuickItem* stack : {Head(), Tail()}) {
            QList<QQuickItem*> pieces = stack->childItems();
            std::ranges::sort(pieces, {}, &QQuickItem::y);
            qsizetype offset = stack == Head() ? 0 : Part()->Start() + Shown().size();
            // The lead, where it shows the start of the editor's first line, ends the head.
            bool leading = false;
            for (const QQuickItem* piece : pieces) {
                const qsizetype length = piece->property("text").toString().size();
                if (length == 0)
                    continue;
                AddLineStarts(piece, offset, starts);
                offset += length;
                // A piece leaves out the line break that ends it.
                if (offset < whole.size() && whole[offset] == u'\n')
                    ++offset;
                leading = piece->objectName() == u"textLead"_s;
            }
            if (stack == Head()) {
                const size_t first = starts.size();
                AddLineStarts(Input(), Part()->Start(), starts);
                if (leading && starts.size() > first)
                    starts.erase(starts.begin() + qsizetype(first));
            }
        }
        return starts;
    }
    /// Where the lines of the whole text begin, laid out in one piece.
    std::vector<qsizetype> WholeLineStarts() {
        std::unique_ptr<QObject> piece(Part()->Piece()->create(Part()->Piece()->creationContext()));
        auto* item = qobject_cast<QQuickItem*>(piece.get());
        item->setParentItem(Head());
        item->setVisible(false);
        item->setProperty("text", Whole());
        std::vector<qsizetype> starts;
        AddLineStarts(item, 0, starts);
        return starts;
    }
    /// The editor holds some lines of the text, the head what comes before them and the tail what comes after, and
    /// together they hold the whole.
    void ExpectAPartOf(const QString& whole) {
        RunQueuedWork();
        EXPECT_EQ(Part()->Text(), whole);
        EXPECT_TRUE(Part()->Start() > 0 || !TextOf(Tail()).isEmpty());
        EXPECT_LT(Shown().size(), 1000);
        EXPECT_EQ(Unbroken(TextOf(Head())), Unbroken(whole.left(Part()->Start())));
        EXPECT_EQ(Shown(), whole.mid(Part()->Start(), Shown().size()));
        EXPECT_EQ(Unbroken(TextOf(Tail())), Unbroken(whole.mid(Part()->Start() + Shown().size())));
    }
};

TEST_F(LongParagraphEditorTest, LooksAsTheWholeTextWouldWhereverItsPartBeginsAndEnds) {
    // Short enough to show whole in the window, with the seams between the head's pieces, the editor's text and the
    // tail's pieces.
    const struct {
        const char* Name;
        QString Text;
    } cases[] = {
        {"one paragraph", LongParagraph(420)},
        {"paragraphs", LongParagraph(200) + u"\n"_s + LongParagraph(200) + u"\nthe end"_s},
    };
    for (const auto& [name, text] : cases) {
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::string(name) + (inside ? ", inside" : ", at the end"));
            Show(text);
            window.Click(Input());
            QString typed = text;
            if (inside) {
                // Words typed into the second line, which move the breaks of the lines after it, and a selection
                // from there down into what the tail showed.
                Key(Qt::Key_Home, Qt::ControlModifier);
                for (int key = 0; key < 140; ++key)
                    Key(Qt::Key_Right);
                window.Type(u"and the seal "_s);
                typed.insert(140, u"and the seal "_s);
                for (int line = 0; line < 4; ++line)
                    Key(Qt::Key_Down, Qt::ShiftModifier);
                ASSERT_GT(Selected().size(), 250);
                EXPECT_EQ(Selected(), typed.mid(153, Selected().size()));
                EXPECT_FALSE(TextOf(Tail()).isEmpty());
            } else {
                Key(Qt::Key_End, Qt::ControlModifier);
                ASSERT_GT(Part()->Start(), 0);
                EXPECT_GT(Head()->childItems().size(), 1);
            }
            ExpectAPartOf(typed);

            // Without the cursor, which blinks: the part as it is, then the whole text in the editor alone.
            Input()->setProperty("cursorVisible", false);
            window.Settle();
            if (name == cases[0].Name)
                SaveInBothThemes(inside ? u"long_text_edit_long_paragraph_inside"_s
                                        : u"long_text_edit_long_paragraph_end"_s);
            const QImage parted = window.Grab(Input());
            const qreal partedHeight = Input()->height();
            const QString selected = Selected();
            Part()->SetHead(nullptr);
            RunQueuedWork();
            window.Settle();
            ASSERT_EQ(Part()->Start(), 0);
            ASSERT_EQ(Shown(), typed);
            EXPECT_EQ(Selected(), selected);
            Input()->setProperty("cursorVisible", false);
            window.Settle();
            EXPECT_EQ(Input()->height(), partedHeight);
            const QImage whole = window.Grab(Input());
            ASSERT_EQ(parted.size(), whole.size());
            // The edges of a selection are anti-aliased at the fraction of a pixel where its lines begin, which the
            // editor sums from a head of its own height.
            EXPECT_LE(MostDifference(parted, whole), inside ? 2 : 0);
            if (name == cases[0].Name)
                SaveInBothThemes(inside ? u"long_text_edit_long_paragraph_inside_held_whole"_s
                                        : u"long_text_edit_long_paragraph_held_whole"_s);
            Part()->SetHead(Head());
        }
    }
}

TEST_F(LongParagraphEditorTest, ANewTextScaleLaysTheHeadOutAgainAtOnce) {
    const QString text = LongParagraph(420);
    Show(text);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    ASSERT_GT(Part()->Start(), 0);
    window.Device().SetFontScalingFactor(1.5);
    RunQueuedWork();
    ExpectAPartOf(text);
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    const QImage parted = window.Grab(Input());
    Part()->SetHead(nullptr);
    RunQueuedWork();
    window.Settle();
    ASSERT_EQ(Shown(), text);
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    const QImage whole = window.Grab(Input());
    ASSERT_EQ(parted.size(), whole.size());
    // The larger text reaches past the page's toolbar, which draws over the editor's last lines as it comes in.
    const QRect above(0, 0, parted.width(), parted.height() / 3);
    EXPECT_LE(MostDifference(parted.copy(above), whole.copy(above)), 0);
    Part()->SetHead(Head());
    window.Device().SetFontScalingFactor(1.0);
}

TEST_F(LongParagraphEditorTest, TypingAtTheEndLeavesThePiecesOfTheHeadBeforeItsLastAsTheyAre) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    const qsizetype start = Part()->Start();
    const QList<QQuickItem*> pieces = Head()->childItems();
    ASSERT_GT(pieces.size(), 2);
    std::vector<QPointer<QQuickItem>> earlier;
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (QQuickItem* piece : pieces.first(pieces.size() - 1)) {
        earlier.emplace_back(piece);
        changes.push_back(std::make_unique<QSignalSpy>(piece, SIGNAL(textChanged())));
    }
    // Some lines on, so that the part has moved down more than once.
    const QString typed = u" and tested the pressure again"_s.repeated(12);
    window.Type(typed);
    ExpectAPartOf(paragraph + typed);
    EXPECT_GT(Part()->Start(), start + 200);
    for (size_t piece = 0; piece < earlier.size(); ++piece) {
        ASSERT_TRUE(earlier[piece]) << "piece " << piece << " was made again";
        EXPECT_EQ(changes[piece]->count(), 0) << "piece " << piece << " was laid out again";
    }
}

TEST_F(LongParagraphEditorTest, TypingAndMovingAnywhereChangeTheWholeTextThere) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    window.Type(u" end"_s);
    QString expected = paragraph + u" end"_s;
    ExpectAPartOf(expected);

    // Line by line up into what the head showed, and a word typed there.
    const int end = Cursor();
    for (int line = 0; line < 30; ++line)
        Key(Qt::Key_Up);
    const int up = Cursor();
    EXPECT_LT(up, end - 1000);
    window.Type(u"mid"_s);
    expected.insert(up, u"mid"_s);
    ExpectAPartOf(expected);

    // Words taken back at the start of the editor's first line join the line before where they fit.
    Key(Qt::Key_Home);
    const int lineStart = Cursor();
    for (int key = 0; key < 8; ++key)
        Key(Qt::Key_Backspace);
    expected.remove(lineStart - 8, 8);
    ExpectAPartOf(expected);

    // To the start and the text typed there; then the whole of it, copied.
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), 0);
    window.Type(u"start "_s);
    expected.prepend(u"start "_s);
    EXPECT_EQ(Whole(), expected);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // Undo reaches back past every move of the part: the start, the words taken back, the word typed mid-way.
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), paragraph + u" end"_s);

    window.TabAway();
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({Whole() + u"/user"_s}));
}

TEST_F(LongParagraphEditorTest, KeysInsideALineLeaveEveryLineWhereTheWholeTextHasIt) {
    // Words of many lengths, so that the lines end at different places, and the part held in a line of its own.
    QString paragraph;
    for (int word = 0; word < 1200; ++word)
        paragraph += QString(1 + (word * 7) % 11, QChar(u'a' + word % 26)) + u' ';
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        Key(Qt::Key_Down);
    for (int key = 0; key < 20; ++key)
        Key(Qt::Key_Right);
    ASSERT_FALSE(TextOf(Tail()).isEmpty());
    // Typed and taken back again: words that push the line's end onto the next, and that let words come back up.
    const QString typed = u"xx WW iiiii mmmmmmmmmmmmm ll "_s;
    for (qsizetype key = 0; key < 2 * typed.size(); ++key) {
        if (key < typed.size())
            window.Type(typed.mid(key, 1));
        else
            Key(Qt::Key_Backspace);
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after key " << key;
    }
    EXPECT_EQ(Whole(), paragraph);

    // Letters replaced by as many narrow ones in one paste, which leaves the line as long and lets the next word come
    // up onto it.
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        Key(Qt::Key_Down);
    for (int key = 0; key < 40; ++key)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    const int from = Cursor() - 40;
    QGuiApplication::clipboard()->setText(QString(40, u'i'));
    Key(Qt::Key_V, Qt::ControlModifier);
    RunQueuedWork();
    ASSERT_EQ(Whole(), QString(paragraph).replace(from, 40, QString(40, u'i')));
    EXPECT_EQ(ShownLineStarts(), WholeLineStarts());
}

TEST_F(LongParagraphEditorTest, AWordGrownIntoTheNextLineMovesTheBreaksAfterItAsTheWholeTextDoes) {
    // One sentence repeated, whose lines are all but full: a word that the line's first word pushes onto the next line
    // pushes the last word of that line on, for a few lines or for all that follow.
    QString paragraph;
    while (paragraph.size() < 6000)
        paragraph += u"Replaced the seal of the main pump and tested the pressure. "_s;
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int key = 0; key < 100; ++key)
        Key(Qt::Key_Right);
    ASSERT_FALSE(TextOf(Tail()).isEmpty());
    QString expected = paragraph;
    // The page is laid out once for a key at most, whatever the editor and the tail take from each other meanwhile,
    // and then holds the height that the text gives. Where a push moves every later break, the rest of the text is
    // laid out once, in the tail, and not in the editor first.
    QSignalSpy heights(Input(), &QQuickItem::heightChanged);
    QTextDocument* editor = Input()->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    int mostHeld = 0;
    const QMetaObject::Connection holding = QObject::connect(
        editor, &QTextDocument::contentsChanged, [&] { mostHeld = std::max(mostHeld, editor->characterCount()); });
    for (int key = 0; key < 60; ++key) {
        heights.clear();
        window.Type(u"x"_s);
        expected.insert(100, u'x');
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after x " << key;
        ASSERT_LE(heights.count(), 1) << "after x " << key;
        ASSERT_EQ(Input()->height(), Input()->property("textHeight").toReal()) << "after x " << key;
    }
    QObject::disconnect(holding);
    EXPECT_LT(mostHeld, 1000);
    ExpectAPartOf(expected);

    // Lines down into the text that the tail showed in one piece: the tail shows it in pieces again, so that a later
    // move lays out only its ends. And a word typed there.
    const auto longestPiece = [&] {
        qsizetype longest = 0;
        for (const QQuickItem* piece : Tail()->childItems())
            longest = std::max(longest, piece->property("text").toString().size());
        return longest;
    };
    ASSERT_GT(longestPiece(), EditorTextWindow::PieceLength);
    for (int line = 0; line < 12; ++line)
        Key(Qt::Key_Down);
    RunQueuedWork();
    EXPECT_LE(longestPiece(), EditorTextWindow::PieceLength);
    EXPECT_EQ(ShownLineStarts(), WholeLineStarts());
    const int typedAt = Cursor();
    window.Type(u"seal "_s);
    expected.insert(typedAt, u"seal "_s);
    RunQueuedWork();
    ExpectAPartOf(expected);
    EXPECT_EQ(ShownLineStarts(), WholeLineStarts());

    // The same as the editor holding the whole text.
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    const QImage part = window.Grab(Input());
    Part()->SetHead(nullptr);
    RunQueuedWork();
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    ASSERT_EQ(Part()->Start(), 0);
    const QImage whole = window.Grab(Input());
    ASSERT_EQ(part.size(), whole.size());
    EXPECT_EQ(MostDifference(part, whole), 0);
}

TEST_F(LongParagraphEditorTest, TypedFarIntoALineTheLeadShowsTheLineBeforeAWordOfTheCursorAndLooksTheSame) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        Key(Qt::Key_Down);
    Key(Qt::Key_Home);
    const int lineStart = Cursor();
    for (int key = 0; key < 70; ++key)
        Key(Qt::Key_Right);
    const QQuickItem* lead = Head()->findChild<QQuickItem*>(u"textLead"_s);
    EXPECT_TRUE(!lead || !lead->isVisible()) << "a move alone leaves the editor the whole line";

    // Words that push the line's last word onto the next line, and take it back.
    QString expected = paragraph;
    const QString typed = u"xx mmmmmmmmmmmmmmmmm "_s;
    for (qsizetype key = 0; key < 2 * typed.size(); ++key) {
        if (key < typed.size()) {
            window.Type(typed.mid(key, 1));
            expected.insert(lineStart + 70 + key, typed[key]);
        } else {
            Key(Qt::Key_Backspace);
            expected.remove(Cursor(), 1);
        }
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after key " << key;
    }
    // A word that the lead ends inside, typed on until it no longer fits on the line: the whole text moves all of it
    // to the next.
    Key(Qt::Key_Home);
    for (int key = 0; key < 50; ++key)
        Key(Qt::Key_Right);
    for (int key = 0; key < 20; ++key)
        window.Type(u"m"_s);
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    for (int key = 0; key < 60; ++key) {
        window.Type(u"m"_s);
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after m " << key;
    }
    for (int key = 0; key < 80; ++key)
        Key(Qt::Key_Backspace);
    for (int key = 0; key < 20; ++key)
        Key(Qt::Key_Right);
    EXPECT_EQ(Whole(), expected);
    window.Type(u"seal "_s);
    expected.insert(lineStart + 70, u"seal "_s);
    ExpectAPartOf(expected);
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    SaveInBothThemes(u"long_text_edit_long_paragraph_typed_inside"_s);
    lead = Head()->findChild<QQuickItem*>(u"textLead"_s);
    ASSERT_TRUE(lead && lead->isVisible());
    EXPECT_GT(Part()->Start(), lineStart);
    EXPECT_EQ(lead->property("text").toString(), expected.mid(lineStart, Part()->Start() - lineStart));

    // Assistive technology finds a character of the lead where it shows.
    const int inLead = lineStart + 10;
    const QRectF leadCharacter = Part()->SceneRectangleOf(inLead);
    EXPECT_FALSE(leadCharacter.isEmpty());
    EXPECT_EQ(Part()->PositionAt(leadCharacter.center() + QPointF(1, 0)), inLead);

    // The same as the editor holding the whole text, with a selection that runs from the lead into the tail.
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    const QImage cut = window.Grab(Input());
    Part()->SetHead(nullptr);
    RunQueuedWork();
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    ASSERT_EQ(Part()->Start(), 0);
    EXPECT_EQ(Part()->SceneRectangleOf(inLead), leadCharacter);
    const QImage whole = window.Grab(Input());
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(MostDifference(cut, whole), 0);
    Part()->SetHead(Head());
    RunQueuedWork();

    // A backspace past the lead's end and a line start reach the whole line.
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        Key(Qt::Key_Down);
    Key(Qt::Key_Home);
    for (int key = 0; key < 70; ++key)
        Key(Qt::Key_Right);
    window.Type(u"ab"_s);
    expected.insert(lineStart + 70, u"ab"_s);
    lead = Head()->findChild<QQuickItem*>(u"textLead"_s);
    ASSERT_TRUE(lead && lead->isVisible());
    const int cutAt = Part()->Start();
    const int back = Cursor() - cutAt + 3;
    for (int key = 0; key < back; ++key)
        Key(Qt::Key_Backspace);
    expected.remove(Cursor(), back);
    EXPECT_EQ(Whole(), expected);
    EXPECT_EQ(Cursor(), cutAt - 3);
    window.Type(u"cd"_s);
    expected.insert(Cursor() - 2, u"cd"_s);
    Key(Qt::Key_Home);
    EXPECT_EQ(Cursor(), lineStart);
    EXPECT_EQ(Whole(), expected);
}

TEST_F(LongParagraphEditorTest, TypedIntoALinesFirstWordTheEditorHoldsThatLineAloneAndLooksTheSame) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 3; ++line)
        Key(Qt::Key_Down);
    Key(Qt::Key_Home);
    // The last word of the line before, typed on until it goes down to begin this line, and on into it.
    Key(Qt::Key_Left);
    qsizetype wordStart = Cursor();
    while (wordStart > 0 && paragraph[wordStart - 1] != u' ')
        --wordStart;
    // Narrow letters, fewer than a line holds, so that the word stays whole on its line.
    constexpr int typed = 70;
    bool down = false;
    bool alone = false;
    QString expected = paragraph;
    for (int key = 0; key < typed; ++key) {
        window.Type(u"i"_s);
        expected.insert(Cursor() - 1, u'i');
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after i " << key;
        const std::vector<qsizetype> starts = WholeLineStarts();
        down = down || std::ranges::find(starts, wordStart) != starts.end();
        alone = alone || (down && Part()->Start() >= wordStart);
    }
    ASSERT_TRUE(down);
    EXPECT_TRUE(alone) << "the editor holds the line before as well";
    EXPECT_EQ(Whole(), expected);
    const QQuickItem* lead = Head()->findChild<QQuickItem*>(u"textLead"_s);
    EXPECT_TRUE(lead && lead->isVisible());

    // Taken back, the word fits on the line before again.
    for (int key = 0; key < typed; ++key) {
        Key(Qt::Key_Backspace);
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after backspace " << key;
    }
    EXPECT_EQ(Whole(), paragraph);

    // Typed down again, the same as the editor holding the whole text.
    for (int key = 0; key < typed; ++key)
        window.Type(u"i"_s);
    RunQueuedWork();
    ASSERT_GE(Part()->Start(), wordStart);
    // With the cursor's line on screen, which the comparison is about.
    QQuickItem* page = Input()->parentItem();
    while (page && !page->inherits("QQuickFlickable"))
        page = page->parentItem();
    ASSERT_TRUE(page);
    const qreal caretY = Part()->SceneRectangleOf(Cursor()).y();
    page->setProperty("contentY", page->property("contentY").toReal() + caretY - 100);
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    const QRectF caret = Part()->SceneRectangleOf(Cursor());
    ASSERT_GT(caret.y(), 0);
    const QImage cut = window.Grab(Input());
    Part()->SetHead(nullptr);
    RunQueuedWork();
    Input()->setProperty("cursorVisible", false);
    window.Settle();
    ASSERT_EQ(Part()->Start(), 0);
    EXPECT_EQ(Part()->SceneRectangleOf(Cursor()), caret);
    const QImage whole = window.Grab(Input());
    ASSERT_EQ(cut.size(), whole.size());
    // Where the editor's text begins at the lead's end, a few anti-aliased pixels of the line differ by one level: its
    // glyphs are placed from the indent rather than from the line's start, and their positions round otherwise.
    EXPECT_LE(MostDifference(cut, whole), 1);
    EXPECT_EQ(Whole(), expected);
}

TEST_F(LongParagraphEditorTest, AWordThatTheLeadEndsInsideMovesToTheNextLineWholeOnceItNoLongerFits) {
    // In the text's last paragraph, where the editor holds every line to the end and no tail tells of a line that
    // moved: a word begun some way into the line.
    const QString text = LongParagraph(600) + u"\n"_s + QString(35, u'x') + u' ';
    Show(text);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    const qsizetype wordStart = Cursor();
    for (int key = 0; key < 20; ++key)
        window.Type(u"m"_s);
    // A move drops the lead, and the next key cuts the line again inside the word.
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    const QQuickItem* lead = nullptr;
    bool cutInside = false;
    for (int key = 0; key < 80; ++key) {
        lead = lead ? lead : Head()->findChild<QQuickItem*>(u"textLead"_s);
        cutInside = cutInside || (lead && lead->isVisible() && Part()->Start() > wordStart);
        window.Type(u"m"_s);
        RunQueuedWork();
        ASSERT_EQ(ShownLineStarts(), WholeLineStarts()) << "after m " << key;
    }
    EXPECT_TRUE(cutInside);
    EXPECT_EQ(Whole(), text + QString(100, u'm'));
    // The word went on to a line of its own.
    const std::vector<qsizetype> starts = WholeLineStarts();
    EXPECT_NE(std::ranges::find(starts, wordStart), starts.end());
}

TEST_F(LongParagraphEditorTest, APressOrADragOnTheHeadReachesTheCharacterUnderIt) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    ASSERT_GT(Part()->Start(), 0);
    // Some lines above the bottom of what shows of the head, at a third of its width.
    const QRectF head = window.BoundsOf(Head()) & QRectF(QPointF(), window.Window().size());
    ASSERT_GT(head.height(), 100);
    const QPointF pressed(head.left() + head.width() / 3, head.bottom() - 60);
    const qsizetype under = Part()->PositionAt(Head()->window()->contentItem()->mapToScene(pressed));
    ASSERT_GT(under, 0);
    ASSERT_LT(under, Part()->Start());

    window.ClickAt(pressed);
    RunQueuedWork();
    EXPECT_EQ(Cursor(), under);
    EXPECT_LE(Part()->Start(), under);

    // From there down to the end of a line below it: the selection covers what lies between.
    const QPointF released(pressed.x() + 200, pressed.y() + 40);
    window.Drag(pressed, released);
    RunQueuedWork();
    EXPECT_EQ(Input()->property("selectionStart").toInt() + Part()->Start(), under);
    EXPECT_GT(Selected().size(), 100);
    EXPECT_EQ(Selected(), paragraph.mid(under, Selected().size()));
}

TEST_F(LongParagraphEditorTest, APressOnTheTailReachesTheCharacterUnderItAndTheKeysReachTheEnd) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(Part()->Start(), 0);
    ASSERT_FALSE(TextOf(Tail()).isEmpty());
    ASSERT_LT(Shown().size(), 1000);
    // Some lines below the top of the tail, at a third of its width.
    const QRectF tail = window.BoundsOf(Tail()) & QRectF(QPointF(), window.Window().size());
    ASSERT_GT(tail.height(), 100);
    const QPointF pressed(tail.left() + tail.width() / 3, tail.top() + 70);
    const qsizetype under = Part()->PositionAt(Tail()->window()->contentItem()->mapToScene(pressed));
    ASSERT_GT(under, Part()->Start() + Shown().size());

    window.ClickAt(pressed);
    RunQueuedWork();
    EXPECT_EQ(Cursor(), under);
    window.Type(u"new "_s);
    QString expected = paragraph;
    expected.insert(under, u"new "_s);
    ExpectAPartOf(expected);

    // A character that the tail shows has its place on screen for assistive technology, where the tail shows it.
    Key(Qt::Key_Home, Qt::ControlModifier);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Input());
    ASSERT_NE(node, nullptr);
    const int shownLast = int(expected.size()) - 1 - int(expected.size() - Part()->Start() - Shown().size()) + 40;
    ASSERT_GT(shownLast, Part()->Start() + Shown().size());
    const QRect rectangle = node->textInterface()->characterRect(shownLast);
    EXPECT_FALSE(rectangle.isEmpty());
    EXPECT_EQ(node->textInterface()->offsetAtPoint(rectangle.center()), shownLast);

    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), expected.size());
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selected(), expected);
    // Undo reaches the word typed on the tail.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), paragraph);
}

TEST_F(LongParagraphEditorTest, KeysAtTheEdgesOfItsPartDoWhatTheyDoInAnEditorHoldingTheWholeText) {
    // Three paragraphs, so that the part begins where the second does and ends inside the third; and in the second a
    // word of several lines, whose part around either end ends or begins inside it.
    const QString word = QString(u"abcdefghij"_s).repeated(30);
    const QString text = LongParagraph(200) + u"\n"_s + LongParagraph(200).replace(u'w', u'v') + u' ' + word + u' ' +
                         LongParagraph(100).replace(u'w', u't') + u"\n"_s + LongParagraph(200).replace(u'w', u'u');
    const qsizetype second = text.indexOf(u'\n') + 1;
    const qsizetype secondEnd = text.indexOf(u'\n', second);
    const qsizetype wordStart = text.indexOf(word);
    const qsizetype wordEnd = wordStart + word.size();
    constexpr Qt::KeyboardModifiers control = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const struct {
        const char* Name;
        TextWindow::Selection Selection;
        std::vector<KeyStep> Steps;
    } cases[] = {
        {"a backspace at a paragraph's start", {second, second}, {{Qt::Key_Backspace}}},
        {"a word's backspace there", {second, second}, {{Qt::Key_Backspace, control}}},
        {"a move left from there, and a key typed", {second, second}, {{Qt::Key_Left}, {.Text = u"x"_s}}},
        {"a word's move left from there, and a key typed",
         {second, second},
         {{Qt::Key_Left, control}, {.Text = u"x"_s}}},
        {"a selection by keys across the paragraph's start, taken back",
         {second + 2, second + 2},
         {{Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Backspace}}},
        {"a selection across the paragraph's start, deleted", {second + 3, second - 3}, {{Qt::Key_Delete}}},
        {"a paste of lines at the paragraph's start", {second, second}, {{Qt::Key_V, control, u"one\ntwo\n"_s}}},
        {"a delete before a line break", {secondEnd, secondEnd}, {{Qt::Key_Delete}}},
        {"a word's delete there", {secondEnd, secondEnd}, {{Qt::Key_Delete, control}}},
        {"a selection by keys across the line break, deleted",
         {secondEnd - 2, secondEnd - 2},
         {{Qt::Key_Right, shift},
          {Qt::Key_Right, shift},
          {Qt::Key_Right, shift},
          {Qt::Key_Right, shift},
          {Qt::Key_Delete}}},
        {"a paste of lines before the line break", {secondEnd, secondEnd}, {{Qt::Key_V, control, u"\nthree\nfour"_s}}},
        {"a word's delete before a word of several lines", {wordStart, wordStart}, {{Qt::Key_Delete, control}}},
        {"a word's backspace after it", {wordEnd, wordEnd}, {{Qt::Key_Backspace, control}}},
        {"a word's move right over it, and a key typed",
         {wordStart, wordStart},
         {{Qt::Key_Right, control}, {.Text = u"x"_s}}},
        {"a word's move left over it, and a key typed",
         {wordEnd, wordEnd},
         {{Qt::Key_Left, control}, {.Text = u"x"_s}}},
    };
    for (const auto& [name, selection, steps] : cases) {
        SCOPED_TRACE(name);
        const auto [undone, expected] =
            EditedWhole("TextEdit { focus: true; textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap }", text,
                        selection, steps);
        Show(text);
        window.Click(Input());
        Part()->Select(selection);
        RunQueuedWork();
        ASSERT_TRUE(Part()->Start() > 0 && !TextOf(Tail()).isEmpty());
        Press(steps);
        EXPECT_EQ(Edited(), expected);
        ExpectAPartOf(expected.Text);
        Key(Qt::Key_Z, control);
        EXPECT_EQ(Edited(), undone);
    }
}

TEST_F(LongParagraphEditorTest, AssistiveTechnologyReadsTheWholeParagraphWithItsCaret) {
    const QString paragraph = LongParagraph(1500);
    Show(paragraph);
    window.Click(Input());
    Key(Qt::Key_End, Qt::ControlModifier);
    for (int line = 0; line < 5; ++line)
        Key(Qt::Key_Up);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Input());
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->textInterface(), nullptr);
    EXPECT_TRUE(node->state().multiLine);
    EXPECT_EQ(node->text(QAccessible::Value), paragraph);
    EXPECT_EQ(node->textInterface()->characterCount(), paragraph.size());
    EXPECT_EQ(node->textInterface()->cursorPosition(), Cursor());
    // A character that the head shows has its place on screen, where the head shows it.
    const QRect first = node->textInterface()->characterRect(0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(node->textInterface()->offsetAtPoint(first.center()), 0);
}

} // namespace
} // namespace Korvid

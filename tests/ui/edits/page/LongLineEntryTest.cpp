#include "ui/edits/page/TextWindowTest.h"
#include "ui/edits/text/EntryTextWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

namespace Korvid {
namespace {

/// A note of one line whose script gives its first text.
constexpr char NoteForm[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'textEdit', id: 'note', props: { caption: 'Note', value: props.value ?? '', valueCommitted: record } },
        { type: 'textEdit', id: 'other', props: { caption: 'Other' } },
    ]
})))";

/// A line far longer than the note can show: numbered words, so that any part of it is told from any other.
QString LongLine(int words) {
    QString line;
    for (int word = 0; word < words; ++word)
        line += u"w%1 "_s.arg(word);
    return line;
}

/// The one-line note with a text that its input holds only a part of, in the real window.
class LongLineEntryTest : public TextWindowTest<EntryTextWindow> {
protected:
    LongLineEntryTest() : TextWindowTest(NoteForm, u"textEdit"_s) {}

    QQuickItem* Input() override { return window.Find(u"textEdit"_s, window.Find(u"textEdit:note"_s)); }

    /// The input holds a part of the text that is the text's own there, and far less than the whole.
    void ExpectAPartOf(const QString& whole) {
        RunQueuedWork();
        EXPECT_EQ(Part()->Text(), whole);
        EXPECT_EQ(Shown(), whole.mid(Part()->Start(), Shown().size()));
        EXPECT_LT(Shown().size(), 600);
    }
};

TEST_F(LongLineEntryTest, TypingAnywhereInALongLineChangesTheWholeTextThereWhileTheInputHoldsAPart) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);
    ExpectAPartOf(line);
    EXPECT_EQ(Cursor(), line.size());
    SaveInBothThemes(u"text_edit_long_line_end"_s);

    window.Type(u"end"_s);
    Key(Qt::Key_Home);
    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(Part()->Start(), 0);
    window.Type(u"start "_s);
    SaveInBothThemes(u"text_edit_long_line_start"_s);
    // Some hundred characters on, where the input's part had to move with the cursor.
    for (int step = 0; step < 400; ++step)
        Key(Qt::Key_Right);
    window.Type(u"mid"_s);
    QString expected = u"start "_s + line + u"end"_s;
    expected.insert(406, u"mid"_s);
    EXPECT_EQ(Whole(), expected);
    ExpectAPartOf(expected);
    EXPECT_GT(Part()->Start(), 0);

    // Leaving commits the whole line once.
    window.Click(window.Find(u"textEdit"_s, window.Find(u"textEdit:other"_s)));
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({expected + u"/user"_s}));
}

TEST_F(LongLineEntryTest, TheTextKeepsItsPlaceOnScreenWhileItsPartMovesUnderTheCursor) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_Home);
    const auto cursorX = [&] { return Input()->property("cursorRectangle").toRectF().x(); };
    // A key moves the cursor on screen by one character at most, or scrolls the text under it by as much.
    const auto expectSteps = [&](const std::function<void()>& key, int count) {
        int moves = 0;
        for (int step = 0; step < count; ++step) {
            const int start = Part()->Start();
            const qreal before = cursorX();
            key();
            moves += Part()->Start() != start;
            EXPECT_LE(std::abs(cursorX() - before), 16) << "at " << Cursor();
        }
        EXPECT_GT(moves, 2);
    };
    expectSteps([&] { Key(Qt::Key_Right); }, 400);
    expectSteps([&] { window.Type(u"a"_s); }, 100);
    expectSteps([&] { Key(Qt::Key_Left); }, 400);
    EXPECT_EQ(Whole().mid(400, 100), QString(100, u'a'));
}

TEST_F(LongLineEntryTest, InsideALongLineTheInputHoldsWhatItShowsWithAMarginNotAWidthOnEitherSide) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_Home);
    const auto xOf = [&](int position) {
        QRectF rectangle;
        QMetaObject::invokeMethod(Input(), "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                  Q_ARG(int, position));
        return rectangle.x();
    };
    const auto repeat = [&](Qt::Key key, int count, Qt::KeyboardModifiers modifiers = {}) {
        return [=, this] {
            for (int step = 0; step < count; ++step)
                Key(key, modifiers);
        };
    };
    // Into the line, typed there, back within what shows and past its left edge, deleted on either side, and on past
    // the right edge again.
    const std::vector<std::function<void()>> keys = {
        repeat(Qt::Key_Right, 400),    [&] { window.Type(u"Replaced the seal and tested the pressure. "_s); },
        repeat(Qt::Key_Left, 60),      repeat(Qt::Key_Left, 200),
        repeat(Qt::Key_Backspace, 20), repeat(Qt::Key_Delete, 20),
        repeat(Qt::Key_Right, 150)};
    const qreal left = Input()->property("leftPadding").toReal();
    const qreal right = Input()->width() - Input()->property("rightPadding").toReal();
    for (size_t step = 0; step < keys.size(); ++step) {
        keys[step]();
        RunQueuedWork();
        const int length = int(Shown().size());
        // Typed keys leave the input only the characters around the cursor (see below).
        if (Input()->findChild<QQuickItem*>(u"textTrail"_s)->isVisible()) {
            EXPECT_LE(length, EntryTextWindow::AroundLength) << "step " << step;
            continue;
        }
        // What shows is held: the held text runs past both edges.
        EXPECT_LE(xOf(0), left) << "step " << step;
        EXPECT_GE(xOf(length), right) << "step " << step;
        int showing = 0;
        for (int position = 0; position < length; ++position)
            showing += xOf(position) >= left && xOf(position) < right;
        EXPECT_LE(length, showing + 5 * EntryTextWindow::Margin) << "step " << step;
    }
    QString expected = line;
    expected.insert(400, u"Replaced the seal and tested the pressure. "_s);
    expected.remove(443 - 260 - 20, 20);
    expected.remove(443 - 260 - 20, 20);
    EXPECT_EQ(Whole(), expected);
    EXPECT_EQ(Cursor(), 443 - 260 - 20 + 150);
    SaveInBothThemes(u"text_edit_long_line_inside"_s);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    repeat(Qt::Key_Left, 40, Qt::ShiftModifier)();
    EXPECT_EQ(Selected(), expected.mid(Cursor(), 41));
    SaveInBothThemes(u"text_edit_long_line_inside_selected"_s);
}

TEST_F(LongLineEntryTest, TypedInsideALongLineTheNoteLooksAsItWouldHoldingTheWholePart) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    auto* trail = Input()->findChild<QQuickItem*>(u"textTrail"_s);
    ASSERT_TRUE(trail);
    const auto look = [&] {
        Input()->setProperty("cursorVisible", false);
        return std::pair(window.Grab(window.Find(u"textEdit:note"_s)),
                         Input()->mapRectToScene(Input()->property("cursorRectangle").toRectF()));
    };
    // Words, a run of one letter, letters that the font kerns or joins, and backspaces past where the input's
    // characters began.
    const std::vector<std::function<void()>> keys = {[&] { window.Type(u"Replaced the seal "_s); },
                                                     [&] { window.Type(u"xxxxxxxxxx "_s); },
                                                     [&] { window.Type(u"fit ffi AVWaAVWa"_s); },
                                                     [&] {
                                                         for (int key = 0; key < 12; ++key)
                                                             Key(Qt::Key_Backspace);
                                                     },
                                                     [&] { window.Type(u". "_s); }};
    QString expected = line;
    qsizetype cursor = 0;
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        window.Device().SetTheme(theme);
        Key(Qt::Key_Home);
        for (int step = 0; step < 20; ++step)
            Key(Qt::Key_Right);
        cursor = 20;
        for (size_t step = 0; step < keys.size(); ++step) {
            keys[step]();
            RunQueuedWork();
            EXPECT_TRUE(trail->isVisible()) << "step " << step;
            EXPECT_LE(Shown().size(), EntryTextWindow::AroundLength) << "step " << step;
            const auto [held, heldCursor] = look();
            Part()->setProperty("trail", QVariant::fromValue<QQuickItem*>(nullptr));
            RunQueuedWork();
            EXPECT_GT(Shown().size(), EntryTextWindow::AroundLength);
            const auto [whole, wholeCursor] = look();
            EXPECT_EQ(heldCursor, wholeCursor) << "step " << step;
            // The renderer rounds each glyph's place from the input's origin, which is now another: a glyph may come
            // out a shade apart, never a pixel.
            EXPECT_LE(MostDifference(held, whole), 16) << "step " << step;
            Part()->setProperty("trail", QVariant::fromValue(trail));
            Input()->setProperty("cursorVisible", true);
            // Back to typing, as a typed key takes the input back to the characters around the cursor.
            window.Type(u"y"_s);
            Key(Qt::Key_Backspace);
            RunQueuedWork();
        }
        expected.insert(cursor, u"Replaced the seal xxxxxxxxxx fit ffi AVWaAVWa"_s);
        cursor += 18 + 11 + 16;
        expected.remove(cursor - 12, 12);
        cursor -= 12;
        expected.insert(cursor, u". "_s);
        cursor += 2;
    }
    window.Device().SetTheme(Theme::Light);
    EXPECT_EQ(Whole(), expected);
    EXPECT_EQ(Cursor(), cursor);
    SaveInBothThemes(u"text_edit_long_line_typed_inside"_s);

    // What the trail shows is found where it shows, and a press there puts the cursor before the character pressed on.
    ASSERT_TRUE(trail->isVisible());
    const qsizetype pressed = Part()->Start() + Shown().size() + 5;
    const QRectF before = Part()->SceneRectangleOf(pressed);
    const QRectF after = Part()->SceneRectangleOf(pressed + 1);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_GT(after.x(), before.x());
    const QPointF point((3 * before.x() + after.x()) / 4, before.center().y());
    EXPECT_EQ(Part()->PositionAt(point), pressed);
    window.ClickAt(point);
    RunQueuedWork();
    EXPECT_EQ(Cursor(), pressed);
    EXPECT_EQ(Whole(), expected);

    // Undo takes back what was typed around the cursor there, and redo brings it back, in the whole text.
    window.Type(u"done"_s);
    RunQueuedWork();
    EXPECT_TRUE(trail->isVisible());
    const QString done = QString(expected).insert(pressed, u"done"_s);
    EXPECT_EQ(Whole(), done);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), expected);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Whole(), done);
    EXPECT_EQ(Cursor(), pressed + 4);
}

/// Typed inside a long line, so that the input holds the characters around the cursor, with the lead and the trail.
class AroundTheCursorTest : public LongLineEntryTest {
protected:
    void TypeInside(const QString& line) {
        Show(line);
        window.Click(Input());
        Key(Qt::Key_Home);
        for (int step = 0; step < 20; ++step)
            Key(Qt::Key_Right);
        window.Type(u"Replaced the seal "_s);
        RunQueuedWork();
        trail = Input()->findChild<QQuickItem*>(u"textTrail"_s);
        ASSERT_TRUE(trail && trail->isVisible());
    }

    /// The note as it shows, with the cursor's rectangle in the scene.
    std::pair<QImage, QRectF> Look() {
        Input()->setProperty("cursorVisible", false);
        auto look = std::pair(window.Grab(window.Find(u"textEdit:note"_s)),
                              Input()->mapRectToScene(Input()->property("cursorRectangle").toRectF()));
        Input()->setProperty("cursorVisible", true);
        return look;
    }

    /// The note looks as it does with the input holding the whole part, without the trail.
    void ExpectTheLookOfTheWholePart() {
        ASSERT_TRUE(trail->isVisible());
        const auto [held, heldCursor] = Look();
        Part()->setProperty("trail", QVariant::fromValue<QQuickItem*>(nullptr));
        RunQueuedWork();
        ASSERT_GT(Shown().size(), EntryTextWindow::AroundLength);
        const auto [whole, wholeCursor] = Look();
        EXPECT_EQ(heldCursor, wholeCursor);
        EXPECT_LE(MostDifference(held, whole), 16);
    }

    QQuickItem* trail = nullptr;
};

TEST_F(AroundTheCursorTest, AssistiveTechnologyFindsTheCaretsCharacterWhereTheCursorIsDrawn) {
    QAccessible::setActive(true);
    TypeInside(LongLine(3000));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Input())->textInterface();
    ASSERT_TRUE(text);
    const auto expectAtTheCursor = [&](const char* shown) {
        const QRectF cursor = Input()->mapRectToScene(Input()->property("cursorRectangle").toRectF());
        EXPECT_NEAR(Part()->SceneRectangleOf(Cursor()).x(), cursor.x(), 1) << shown;
        const QRect box = text->characterRect(int(Cursor()));
        EXPECT_NEAR(box.x(), window.Window().mapToGlobal(cursor.topLeft()).x(), 1) << shown;
        EXPECT_EQ(text->offsetAtPoint(box.center()), Cursor()) << shown;
    };
    expectAtTheCursor("with the trail");
    Part()->setProperty("trail", QVariant::fromValue<QQuickItem*>(nullptr));
    RunQueuedWork();
    ASSERT_GT(Shown().size(), EntryTextWindow::AroundLength);
    expectAtTheCursor("without the trail");
    QAccessible::setActive(false);
}

TEST_F(AroundTheCursorTest, ANewTextScaleLaysTheNoteOutAgainAtOnce) {
    TypeInside(LongLine(3000));
    window.Device().SetFontScalingFactor(1.5);
    RunQueuedWork();
    ExpectTheLookOfTheWholePart();
    window.Device().SetFontScalingFactor(1.0);
}

TEST_F(LongLineEntryTest, TypedAtTheEndOfALongLineTheNoteLooksAsItWouldHoldingTheWholePart) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);
    QObject* lead = Input()->findChild<QObject*>(u"textLead"_s);
    ASSERT_TRUE(lead);
    // The note's frame as shown; the cursor blinks, and where it stands is compared apart.
    const auto look = [&] {
        Input()->setProperty("cursorVisible", false);
        return std::pair(window.Grab(window.Find(u"textEdit:note"_s)),
                         Input()->mapRectToScene(Input()->property("cursorRectangle").toRectF()));
    };
    // Words, a run of one letter, letters that the font kerns or joins, and back past where the lead began.
    const std::vector<std::function<void()>> keys = {
        [&] { window.Type(u"Replaced the seal"_s); },
        [&] { window.Type(u" xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"_s); },
        [&] { window.Type(u" fit ffi "_s + QString(u"AVWa"_s).repeated(10)); },
        [&] {
            for (int key = 0; key < 12; ++key)
                Key(Qt::Key_Backspace);
        },
        [&] { window.Type(u". "_s); }};
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        window.Device().SetTheme(theme);
        for (size_t step = 0; step < keys.size(); ++step) {
            keys[step]();
            RunQueuedWork();
            EXPECT_LE(Shown().size(), EntryTextWindow::TailLength) << "step " << step;
            const auto [held, heldCursor] = look();
            Part()->setProperty("lead", QVariant::fromValue<QQuickItem*>(nullptr));
            RunQueuedWork();
            EXPECT_GT(Shown().size(), EntryTextWindow::TailLength);
            const auto [whole, wholeCursor] = look();
            EXPECT_EQ(heldCursor, wholeCursor) << "step " << step;
            EXPECT_TRUE(held == whole) << "step " << step;
            Part()->setProperty("lead", QVariant::fromValue(lead));
            Input()->setProperty("cursorVisible", true);
        }
    }
    window.Device().SetTheme(Theme::Light);
    EXPECT_TRUE(Whole().startsWith(line));

    // What the lead shows is found where it shows, and a press there puts the cursor before the character pressed on.
    RunQueuedWork();
    ASSERT_LE(Shown().size(), EntryTextWindow::TailLength);
    const qsizetype pressed = Part()->Start() - 5;
    const QRectF before = Part()->SceneRectangleOf(pressed);
    const QRectF after = Part()->SceneRectangleOf(pressed + 1);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_GT(after.x(), before.x());
    // In the character's left half.
    const QPointF point((3 * before.x() + after.x()) / 4, before.center().y());
    EXPECT_EQ(Part()->PositionAt(point), pressed);
    window.ClickAt(point);
    RunQueuedWork();
    EXPECT_EQ(Cursor(), pressed);
}

TEST_F(LongLineEntryTest, SelectionsThatReachPastThePartCopyCutAndReplaceTheWholeOfWhatTheyCover) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);

    // From the end back to the start, copied whole.
    Key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), line);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);

    // Some words from the start on, cut.
    Key(Qt::Key_Home);
    for (int step = 0; step < 500; ++step)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), line.left(500));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line.left(500));
    EXPECT_EQ(Whole(), line.mid(500));
    ExpectAPartOf(line.mid(500));

    // All of it, replaced by one key.
    Key(Qt::Key_A, Qt::ControlModifier);
    window.Type(u"x"_s);
    EXPECT_EQ(Whole(), u"x"_s);
    EXPECT_EQ(Shown(), u"x"_s);
}

TEST_F(LongLineEntryTest, WordMovesAndADragPastTheEdgeGoOnIntoTextThatThePartDidNotHold) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);
    const int heldFrom = Part()->Start();
    for (int word = 0; word < 300; ++word)
        Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), line.indexOf(u"w2700 "_s));
    EXPECT_LT(Cursor(), heldFrom);
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selected(), u"w2700 "_s);

    // Pressed in the middle, held left of the entry: the selection grows at each move.
    Key(Qt::Key_End);
    const QRectF box = window.BoundsOf(Input());
    window.PressAt(box.center());
    for (int step = 0; step < 150; ++step)
        window.MoveTo({box.left() - 20 - step % 2, box.center().y()});
    window.ReleaseAt({box.left() - 20, box.center().y()});
    RunQueuedWork();
    const int anchor = Input()->property("selectionEnd").toInt() + Part()->Start();
    EXPECT_GT(anchor, line.size() - 100);
    EXPECT_LT(Cursor(), anchor - 300);
    EXPECT_EQ(Selected(), line.mid(Cursor(), anchor - Cursor()));
}

TEST_F(LongLineEntryTest, KeysAtTheEdgesOfItsPartDoWhatTheyDoInAnInputHoldingTheWholeText) {
    // A word far wider than the entry, whose ends lie beyond the part around a cursor at its other end.
    const QString word = QString(u"abcdefghij"_s).repeated(30);
    const QString line = LongLine(200) + word + u' ' + LongLine(200);
    const qsizetype wordStart = line.indexOf(word);
    const qsizetype wordEnd = wordStart + word.size();
    constexpr Qt::KeyboardModifiers control = Qt::ControlModifier;
    const struct {
        const char* Name;
        TextWindow::Selection Selection;
        std::vector<KeyStep> Steps;
    } cases[] = {
        {"a word's backspace", {wordEnd, wordEnd}, {{Qt::Key_Backspace, control}}},
        {"a word's delete", {wordStart, wordStart}, {{Qt::Key_Delete, control}}},
        {"a word's move left, and a key typed", {wordEnd, wordEnd}, {{Qt::Key_Left, control}, {.Text = u"x"_s}}},
        {"a word's move right, and a key typed", {wordStart, wordStart}, {{Qt::Key_Right, control}, {.Text = u"x"_s}}},
        {"a word selected by keys, taken back",
         {wordEnd, wordEnd},
         {{Qt::Key_Left, control | Qt::ShiftModifier}, {Qt::Key_Backspace}}},
        {"a selection wider than the entry, deleted", {wordEnd + 20, wordStart - 20}, {{Qt::Key_Delete}}},
        {"a paste of lines", {wordStart, wordStart}, {{Qt::Key_V, control, u"one\ntwo"_s}}},
    };
    for (const auto& [name, selection, steps] : cases) {
        SCOPED_TRACE(name);
        const auto [undone, expected] = EditedWhole("TextInput { focus: true }", line, selection, steps);
        Show(line);
        window.Click(Input());
        Part()->Select(selection);
        RunQueuedWork();
        Press(steps);
        EXPECT_EQ(Edited(), expected);
        ExpectAPartOf(expected.Text);
        // Undo gives the text back with the selection of before the key, or with what the key took away selected,
        // as the input selects a word before it deletes it.
        Key(Qt::Key_Z, control);
        const qsizetype removed = undone.Text.size() - expected.Text.size();
        const EditedText reselected{undone.Text, undone.Cursor,
                                    undone.Cursor + (expected.Cursor < undone.Cursor ? -removed : removed)};
        const EditedText edited = Edited();
        EXPECT_TRUE(edited == undone || edited == reselected) << edited;
    }
}

TEST_F(LongLineEntryTest, UndoAndRedoReachChangesMadeWhereThePartHasMovedAwayFrom) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_Home);
    window.Type(u"abc"_s);
    Key(Qt::Key_End);
    window.Type(u"xyz"_s);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Whole(), u"abc"_s + line + u"xy"_s);

    // The backspace, the word at the end, then the word at the start far from where the cursor is.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line + u"xyz"_s);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), line);
    EXPECT_EQ(Cursor(), 0);
    ExpectAPartOf(line);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), line);

    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line);
    EXPECT_EQ(Cursor(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line + u"xyz"_s);
    EXPECT_EQ(Cursor(), Whole().size());
    // A new change drops what was undone.
    window.Type(u"!"_s);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line + u"xyz!"_s);
    // A word typed before the letters that it begins with is undone whole.
    Key(Qt::Key_Home);
    window.Type(u"ab"_s);
    EXPECT_EQ(Whole(), u"ababc"_s + line + u"xyz!"_s);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), u"abc"_s + line + u"xyz!"_s);
}

TEST_F(LongLineEntryTest, APasteOfTwentyThousandCharactersIsKeptWholeAndCommitted) {
    Show(u""_s);
    window.Click(Input());
    const QString pasted = QString(20'000, u'p');
    QGuiApplication::clipboard()->setText(pasted);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Whole(), pasted);
    ExpectAPartOf(pasted);
    window.Type(u"q"_s);
    EXPECT_EQ(Whole(), pasted + u"q"_s);
    Service::EditService->DoneButtonClicked();
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(data.Js.Eval(u"committed[0]"_s).AsString(), pasted + u"q/user"_s);
}

TEST_F(LongLineEntryTest, WhatAnInputMethodComposesStaysWhereItIsComposedAndLandsInTheWholeText) {
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_Home);
    // Composed after some hundred characters: the part would move there, but the composition holds it.
    for (int step = 0; step < 300; ++step)
        Key(Qt::Key_Right);
    const int start = Part()->Start();
    QInputMethodEvent composing(u"ka"_s, {});
    QCoreApplication::sendEvent(Input(), &composing);
    RunQueuedWork();
    EXPECT_EQ(Input()->property("preeditText").toString(), u"ka"_s);
    EXPECT_EQ(Part()->Start(), start);
    QInputMethodEvent committed;
    committed.setCommitString(u"か"_s);
    QCoreApplication::sendEvent(Input(), &committed);
    RunQueuedWork();
    QString expected = line;
    expected.insert(300, u"か"_s);
    EXPECT_EQ(Whole(), expected);
    ExpectAPartOf(expected);
}

TEST_F(LongLineEntryTest, AssistiveTechnologyReadsAndEditsTheWholeTextWithItsCaretAndSelection) {
    QAccessible::setActive(true);
    const QString line = LongLine(3000);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Input());
    ASSERT_TRUE(node && node->textInterface() && node->editableTextInterface());
    QAccessibleTextInterface* text = node->textInterface();
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    EXPECT_EQ(node->text(QAccessible::Name), u"Note"_s);
    EXPECT_TRUE(node->state().editable);
    EXPECT_GE(node->parent()->indexOfChild(node), 0);
    EXPECT_EQ(text->characterCount(), line.size());
    EXPECT_EQ(text->text(0, 12), line.left(12));
    EXPECT_EQ(text->cursorPosition(), line.size());
    EXPECT_FALSE(text->characterRect(line.size() - 1).isEmpty());
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(line.size() - 3).center()), line.size() - 3);

    Key(Qt::Key_Home, Qt::ShiftModifier);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, int(line.size())));
    text->setSelection(0, 100, 200);
    EXPECT_EQ(Selected(), line.mid(100, 100));
    text->setCursorPosition(9000);
    EXPECT_EQ(Cursor(), 9000);
    ExpectAPartOf(line);

    node->editableTextInterface()->insertText(5, u"X"_s);
    EXPECT_EQ(Whole(), line.left(5) + u"X"_s + line.mid(5));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Whole(), line);
    QAccessible::setActive(false);
}

TEST_F(LongLineEntryTest, ARightToLeftLineMovesAndEditsInItsOwnOrder) {
    QString line;
    for (int word = 0; word < 2000; ++word)
        line += u"שלום %1 "_s.arg(word);
    Show(line);
    window.Click(Input());
    Key(Qt::Key_End);
    EXPECT_EQ(Cursor(), line.size());
    ExpectAPartOf(line);
    SaveInBothThemes(u"text_edit_long_line_rtl"_s);
    Key(Qt::Key_Home);
    EXPECT_EQ(Cursor(), 0);
    window.Type(u"א"_s);
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Whole(), u"א"_s + line.chopped(1));
}

} // namespace
} // namespace Korvid

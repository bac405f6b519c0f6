#pragma once

#include "ui/edits/text/TextWindow.h"

#include <QQmlComponent>

#include <optional>

class QTextDocument;

namespace Korvid {

/// Lets an editor of several lines hold only the lines of its edit's text around the selection: a `head` that shows
/// the text before them stands in the editor's top padding, and a `tail` that shows the text after them in its bottom
/// padding, so that the editor looks as it would with the whole text. A change after the first word of the editor's
/// first line leaves every line before it as it was, so the head changes only when the part moves. The editor's part
/// ends where a line of the whole text begins; a change leaves the lines after it as they were while the editor's
/// last line still begins where it did, since a line breaks where its own text no longer fits. Head and tail show
/// their text in pieces of whole lines, each a `piece`, so that a move lays out only the pieces at its ends. Once a
/// character is typed far into the editor's first line, the editor holds that line only from some characters before the
/// cursor, indented to where they stand, and a `lead` made of a `piece` shows the line's text before them. A text of
/// fewer than `Least` characters, or one with text that runs from right to left, is held whole. Belongs to the UI
/// thread.
class EditorTextWindow : public TextWindow {
    Q_OBJECT
    QML_ELEMENT
    /// An item as wide as the editor's text, which holds the pieces of the text before the editor's.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, head, Head, SetHead, NOTIFY headChanged)
    /// The same below the editor's text, for the text after it.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, tail, Tail, SetTail, NOTIFY headChanged)
    /// A read-only TextEdit with the editor's font and wrapping, as wide as the head: one piece of it or the tail.
    VIEW_WRITABLE_PROPERTY(QQmlComponent*, piece, Piece, SetPiece, NOTIFY headChanged)
    /// The height that the editor's text and padding give it, as they change.
    VIEW_WRITABLE_PROPERTY(qreal, textHeight, TextHeight, SetTextHeight, NOTIFY textHeightChanged)
    /// The same once the input has handled a key and the part has moved after it: the editor's height for the page,
    /// which is then laid out once for a key, and not at all where the key leaves the height as it was, rather than
    /// at each step of the part's move (the editor taking a line in, the tail giving it up).
    VIEW_PROPERTY(qreal, settledHeight, SettledHeight, NOTIFY settledHeightChanged)

public:
    /// The shortest text that the editor holds a part of.
    static constexpr qsizetype Least = 2000;
    /// Lines that the part may hold before the selection's line before it moves down to it.
    static constexpr int LinesBefore = 2;
    /// Lines that the part holds after the selection's line, and the most lines after it that a key may leave there
    /// before the part moves.
    static constexpr int LinesAfter = 0;
    static constexpr int MostLinesAfter = 3;
    /// The most lines after the selection's line that the editor lays out at each key before it leaves the rest to the
    /// tail, and takes in from the tail when a change moves the breaks of the lines below it.
    static constexpr int MostLinesTaken = 8;
    /// The most characters of a piece of the head, unless a single line has more.
    static constexpr qsizetype PieceLength = 1000;
    /// How far into the editor's first line a typed character lets the lead take the line's text before the cursor,
    /// and how many characters before the cursor the editor still holds then at least.
    static constexpr qsizetype CutAfter = 48;
    static constexpr qsizetype CutBefore = 16;

    using TextWindow::TextWindow;

    qreal TextHeight() const { return textHeight_; }
    void SetTextHeight(qreal height);
    qreal SettledHeight() const { return settledHeight_; }

    QQuickItem* Head() const { return head_.Item; }
    void SetHead(QQuickItem* head) { SetStack(head_, head); }
    QQuickItem* Tail() const { return tail_.Item; }
    void SetTail(QQuickItem* tail) { SetStack(tail_, tail); }
    QQmlComponent* Piece() const { return piece_; }
    void SetPiece(QQmlComponent* piece);

    QRectF SceneRectangleOf(qsizetype position) const override;
    qsizetype PositionAt(QPointF point) const override;

Q_SIGNALS:
    void headChanged();
    void textHeightChanged();
    void settledHeightChanged();

protected:
    bool FilterInputEvent(QEvent& event) override;
    std::span<const Move> Moves() const override;
    void Show(Selection selection, bool keepPlace = false) override;
    bool MustMove(Selection selection) const override;
    void Settle() override;
    void Held() override;
    /// The document's text: a TextEdit tells of the cursor's move with a change before its `text` has the change.
    QString InputText() const override;
    void Remeasure() override {
        stale_ = true;
        QueueFollow();
    }

private:
    /// Where the line that holds `position` of the document begins, and how many lines come before it.
    struct Line {
        qsizetype Start = 0;
        int Index = 0;
    };
    /// A piece of the head or the tail: a TextEdit that shows the stack's text from `Start` on, up to the next piece.
    struct TextPiece {
        QPointer<QQuickItem> Item;
        qsizetype Start = 0;
    };
    /// The head or the tail: an item that shows `Text` in pieces, one below the other.
    struct Stack {
        QPointer<QQuickItem> Item;
        std::vector<TextPiece> Pieces;
        QString Text;
    };

    /// The editor's last line, with the lead's text where that is its first: what it holds and how wide it is.
    struct LastLine {
        QString Text;
        qreal Width = 0;
    };

    static Line LineOf(QTextDocument& document, qsizetype position);
    std::optional<LastLine> LastLineOf(QTextDocument& document) const;
    /// Lets the lead take the text of the editor's first line before a word some characters before the cursor, where
    /// the cursor stands far enough into that line; the editor's first line then begins as far in.
    void Cut();
    /// Whether the lead may end at `at` of the editor's text: the text on either side looks as it does together.
    bool Cuts(qsizetype at) const;
    /// Whether the editor's first word, or the rest of the one that the lead ends inside, no longer fits on its first
    /// line.
    bool CutWordWraps(QTextDocument& document) const;
    /// Gives the editor back the text that the lead shows.
    void Uncut();
    /// Where the editor's first line begins in the whole text, which the lead shows up to the editor's text.
    qsizetype LineStart() const { return start_ - leadText_.size(); }
    static int LineCount(QTextDocument& document);
    /// Lets each block of the document keep its shaped glyphs once laid out: a block's layout drops them by default,
    /// and a key would then shape the editor's lines again to place the cursor and again to draw them.
    static void KeepShapes(QTextDocument& document);
    /// Keeps the settled height as it is while alive: the part's move changes the editor's text and the tail's in
    /// turn.
    class HeightHold {
    public:
        explicit HeightHold(EditorTextWindow& window) : window_(window) { ++window_.heightHolds_; }
        ~HeightHold() {
            --window_.heightHolds_;
            window_.SettleHeight();
        }
        HeightHold(const HeightHold&) = delete;
        HeightHold& operator=(const HeightHold&) = delete;

    private:
        EditorTextWindow& window_;
    };
    /// Keeps the settled height as it is until the input has handled the key that comes and the part has followed it.
    void HoldHeightForKey();
    void ReleaseHeightAfterFollow();
    /// Lets the settled height take the text's, unless something holds it.
    void SettleHeight();
    void ShowPart(Selection selection);
    /// Where each line of the document begins, up to `position`, from `offset` on.
    static void AddLineStarts(QTextDocument& document, qsizetype position, qsizetype offset,
                              std::vector<qsizetype>& starts);
    /// Where each line of `stack` begins, from `offset` on.
    static void AddLineStarts(const Stack& stack, qsizetype offset, std::vector<qsizetype>& starts);
    static QTextDocument* DocumentOf(const QQuickItem* item);
    /// Where the part may begin for a selection from `low` on, given the lines of the whole text up to it: before
    /// `low` where the text has anything there, as the part ends after the selection.
    qsizetype StartFor(qsizetype low, const std::vector<qsizetype>& lineStarts) const;
    /// Where the part may end for a selection up to `high`, given the lines of the whole text after it: some lines
    /// on, where a line of a paragraph begins; the text's end where there is none.
    qsizetype EndFor(qsizetype high, const std::vector<qsizetype>& lineStarts) const;
    /// Whether the first word of the text from `start` on might join the line before, were it changed, the selection
    /// standing at `low`: not once a typed character has only widened it.
    bool FirstWordBinds(qsizetype start, qsizetype low) const;
    /// Whether the editor's last line still begins where it began when the part moved, or still ends as it did and is
    /// no narrower, either of which leaves the tail's lines as they are.
    bool TailHolds(QTextDocument& document) const;
    /// Where the tail's lines are as they were again once a change moved the editor's last line: the first line of the
    /// tail, among its first few, that still begins where it began, once the text from the editor's start is laid out
    /// apart. Adds where the lines before it begin; where none does, -1, and adds where each line laid out begins.
    qsizetype LinesUntilTailHolds(std::vector<qsizetype>& lineStarts);
    /// A hidden `piece` that lays out text apart from what is shown.
    QTextDocument* Probe();
    /// Notes what the editor's last line holds, how it ends and how wide it is, once the part has moved or a change
    /// has left the tail's lines as they are.
    void NoteLastLine();
    /// The part from `start` to `end`, with `selection` in it, and the head and the tail around it; the tail's lines
    /// are as they were only from `tailHoldsFrom` of the whole text on, where that is given.
    void HoldPart(qsizetype start, qsizetype end, Selection selection, const std::vector<qsizetype>& lineStarts,
                  qsizetype tailHoldsFrom = -1);
    void SetStack(Stack& stack, QQuickItem* item);
    /// Lets `stack` show `text`, whose lines begin at `lineStarts` (some of them, in order) from `offset` of the whole
    /// text on: the pieces that show the same text already, at its start or its end, stay as they are, where the old
    /// pieces' lines hold from `holdsFrom` of the old text on.
    void SetText(Stack& stack, const QString& text, const std::vector<qsizetype>& lineStarts = {}, qsizetype offset = 0,
                 qsizetype holdsFrom = 0);
    void AddPiece(Stack& stack, qsizetype start, qsizetype end);
    /// What a piece shows of the stack's text from `start` to `end`.
    static QString PieceText(const Stack& stack, qsizetype start, qsizetype end);
    bool HasHead() const { return head_.Item && tail_.Item && piece_; }
    static void Clear(Stack& stack);
    /// Puts each piece below the one before, and makes the stack as high as they are.
    static void Lay(Stack& stack);
    /// Where the piece `index` ends in the stack's text.
    static qsizetype PieceEnd(const Stack& stack, size_t index);
    /// The piece that shows `position` of the stack's text, or the one at `point` of the scene.
    static size_t PieceOf(const Stack& stack, qsizetype position);
    static size_t PieceAt(const Stack& stack, QPointF point);
    static QRectF SceneRectangleOf(const Stack& stack, qsizetype position);
    static qsizetype PositionAt(const Stack& stack, QPointF point);
    /// The head's height, where the editor's own text begins.
    qreal HeadBottom() const;
    /// Where the tail begins in the whole text.
    qsizetype End() const { return start_ + shown_.size(); }

    QPointer<QQmlComponent> piece_;
    /// What the head shows: `text_` up to `start_`; what the tail shows: `text_` from `End()` on; as they were when
    /// they were laid out.
    Stack head_;
    Stack tail_;
    /// How many characters the editor's last line had when the part moved or after the latest change, while the tail
    /// shows any text.
    qsizetype lastLine_ = 0;
    /// The editor's last line, how wide it was, and the part's end from its last character that is no space, as they
    /// were after the latest change that left the tail's lines as they are; empty while the tail shows no text or its
    /// lines are being taken in, where only the line's length is known.
    QString lastText_;
    qreal lastLineWidth_ = 0;
    QString lastEnd_;
    /// The line's text before the editor's while the lead shows it, and how far the editor's first line is indented.
    QPointer<QQuickItem> lead_;
    QPointer<QQuickItem> probe_;
    QString leadText_;
    qreal indent_ = 0;
    /// Whether the input's latest event was a typed character or a backspace, and whether it was one character typed
    /// with nothing selected, which makes the word it is typed into only wider.
    bool typing_ = false;
    bool widening_ = false;
    /// Whether the text has right-to-left characters, as found when the part last moved.
    bool rightToLeft_ = false;
    /// Whether the lines that the head and the editor hold were laid out at another width.
    bool stale_ = false;
    qreal textHeight_ = 0;
    qreal settledHeight_ = 0;
    /// How many `HeightHold`s are alive, and whether a key holds the height until the part has followed it.
    int heightHolds_ = 0;
    bool keyHoldsHeight_ = false;
};

} // namespace Korvid

#pragma once

#include "ui/edits/text/TextWindow.h"

#include <QQmlComponent>

class QTextDocument;

namespace Korvid {

/// Lets an editor of several lines hold only its edit's text from the line of the selection on: a `head` that shows
/// the text before that line stands in the editor's top padding, so that the editor looks as it would with the whole
/// text. A change after the first word of the editor's first line leaves every line before it as it was, so the head
/// changes only when the part moves. It shows its text in pieces of whole lines, each a `headPiece`, so that a move
/// lays out only the pieces at its end. A text of fewer than `Least` characters, or one with text that runs from right
/// to left, is held whole. Belongs to the UI thread.
class EditorTextWindow : public TextWindow {
    Q_OBJECT
    QML_ELEMENT
    /// An item as wide as the editor's text, which holds the pieces of the text before the editor's.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, head, Head, SetHead, NOTIFY headChanged)
    /// A read-only TextEdit with the editor's font and wrapping, as wide as the head: one piece of it.
    VIEW_WRITABLE_PROPERTY(QQmlComponent*, headPiece, HeadPiece, SetHeadPiece, NOTIFY headChanged)

public:
    /// The shortest text that the editor holds a part of.
    static constexpr qsizetype Least = 2000;
    /// Lines that the part may hold before the selection's line before it moves down to it.
    static constexpr int LinesBefore = 2;
    /// The most characters of a piece of the head, unless a single line has more.
    static constexpr qsizetype PieceLength = 1000;

    using TextWindow::TextWindow;

    QQuickItem* Head() const { return head_; }
    void SetHead(QQuickItem* head);
    QQmlComponent* HeadPiece() const { return headPiece_; }
    void SetHeadPiece(QQmlComponent* piece);

    QRectF SceneRectangleOf(qsizetype position) const override;
    qsizetype PositionAt(QPointF point) const override;

Q_SIGNALS:
    void headChanged();

protected:
    bool FilterInputEvent(QEvent& event) override;
    std::span<const Move> Moves() const override;
    void Show(Selection selection, bool keepPlace = false) override;
    bool MustMove(Selection selection) const override;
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
    static Line LineOf(QTextDocument& document, qsizetype position);
    /// Where each line of the document begins, up to `position`, from `offset` on.
    static void AddLineStarts(QTextDocument& document, qsizetype position, qsizetype offset,
                              std::vector<qsizetype>& starts);
    /// Where each line of the head begins.
    std::vector<qsizetype> HeadLineStarts() const;
    static QTextDocument* DocumentOf(const QQuickItem* item);
    /// Where the part may begin for a selection from `low` on, given the lines of the whole text up to it.
    qsizetype StartFor(qsizetype low, const std::vector<qsizetype>& lineStarts) const;
    /// Whether the first word of the text from `start` on might join the line before, were it changed.
    bool FirstWordBinds(qsizetype start, qsizetype low) const;
    /// Lets the head show `text`, whose lines begin at `lineStarts` (some of them, in order): the pieces that show the
    /// same text already stay as they are.
    void SetHeadText(const QString& text, const std::vector<qsizetype>& lineStarts = {});
    void AddPiece(qsizetype start, qsizetype end);
    /// What a piece shows of the head's text from `start` to `end`.
    QString PieceText(qsizetype start, qsizetype end) const;
    bool HasHead() const { return head_ && headPiece_; }
    void ClearHead();
    /// Puts each piece below the one before, and makes the head as high as they are.
    void Stack();
    /// Where the piece `index` ends in the head's text.
    qsizetype PieceEnd(size_t index) const;
    /// The piece that shows `position` of the head's text, or the one at `point` of the scene.
    size_t PieceOf(qsizetype position) const;
    size_t PieceAt(QPointF point) const;
    /// The head's height, where the editor's own text begins.
    qreal HeadBottom() const;

    /// A piece of the head: a TextEdit that shows the head's text from `Start` on, up to the next piece.
    struct Piece {
        QPointer<QQuickItem> Item;
        qsizetype Start = 0;
    };

    QPointer<QQuickItem> head_;
    QPointer<QQmlComponent> headPiece_;
    std::vector<Piece> pieces_;
    /// What the head shows: `text_` up to `start_`, as it was when the head was laid out.
    QString headText_;
    /// Whether the text has right-to-left characters, as found when the part last moved.
    bool rightToLeft_ = false;
    /// Whether the lines that the head and the editor hold were laid out at another width.
    bool stale_ = false;
};

} // namespace Korvid

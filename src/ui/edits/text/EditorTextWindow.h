#pragma once

#include "ui/edits/text/TextWindow.h"

class QTextDocument;

namespace Korvid {

/// Lets an editor of several lines hold only its edit's text from the line of the selection on: a `head`, a TextEdit
/// that shows the text before that line, stands in the editor's top padding, so that the editor looks as it would with
/// the whole text. A change after the first word of the editor's first line leaves every line before it as it was, so
/// the head is laid out again only when the part moves. A text of fewer than `Least` characters, or one with text
/// that runs from right to left, is held whole. Belongs to the UI thread.
class EditorTextWindow : public TextWindow {
    Q_OBJECT
    QML_ELEMENT
    /// A TextEdit with the editor's font, wrapping and width, which shows the text before the editor's.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, head, Head, SetHead, NOTIFY headChanged)

public:
    /// The shortest text that the editor holds a part of.
    static constexpr qsizetype Least = 2000;
    /// Lines that the part may hold before the selection's line before it moves down to it.
    static constexpr int LinesBefore = 2;

    using TextWindow::TextWindow;

    QQuickItem* Head() const { return head_; }
    void SetHead(QQuickItem* head);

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
    /// Where each line of the document begins, up to `position`.
    static std::vector<qsizetype> LineStarts(QTextDocument& document, qsizetype position);
    static QTextDocument* DocumentOf(const QQuickItem* item);
    /// Where the part may begin for a selection from `low` on, given the lines of the whole text up to it.
    qsizetype StartFor(qsizetype low, const std::vector<qsizetype>& lineStarts) const;
    /// Whether the first word of the text from `start` on might join the line before, were it changed.
    bool FirstWordBinds(qsizetype start, qsizetype low) const;
    void SetHeadText(const QString& text);
    /// The head's height, where the editor's own text begins.
    qreal HeadBottom() const;

    QPointer<QQuickItem> head_;
    /// What the head shows: `text_` up to `start_`, as it was when the head was laid out.
    QString headText_;
    /// Whether the text has right-to-left characters, as found when the part last moved.
    bool rightToLeft_ = false;
    /// Whether the lines that the head and the editor hold were laid out at another width.
    bool stale_ = false;
};

} // namespace Korvid

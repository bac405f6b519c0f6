#include "ui/edits/text/EditorTextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace Korvid {
namespace {

/// Whether a character of the text runs from right to left, which makes the direction of its paragraph depend on
/// where the paragraph begins.
bool HasRightToLeft(QStringView text) {
    return std::ranges::any_of(text, [](QChar character) {
        switch (character.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            return false;
        }
    });
}

} // namespace

void EditorTextWindow::SetHead(QQuickItem* head) {
    if (head == head_)
        return;
    if (head_)
        head_->setProperty("text", QString());
    head_ = head;
    headText_.clear();
    stale_ = true;
    QueueFollow();
    Q_EMIT headChanged();
}

QTextDocument* EditorTextWindow::DocumentOf(const QQuickItem* item) {
    const auto* document = item ? item->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    return document ? document->textDocument() : nullptr;
}

EditorTextWindow::Line EditorTextWindow::LineOf(QTextDocument& document, qsizetype position) {
    const QTextBlock block = document.findBlock(int(position));
    if (!block.isValid())
        return {};
    // Lays the document out up to that block, where it has not yet.
    document.documentLayout()->blockBoundingRect(block);
    int index = 0;
    for (QTextBlock before = document.begin(); before.isValid() && before != block; before = before.next())
        index += std::max(1, before.layout()->lineCount());
    const QTextLine line = block.layout()->lineForTextPosition(int(position - block.position()));
    if (!line.isValid())
        return {block.position(), index};
    return {block.position() + line.textStart(), index + line.lineNumber()};
}

std::vector<qsizetype> EditorTextWindow::LineStarts(QTextDocument& document, qsizetype position) {
    std::vector<qsizetype> starts;
    for (QTextBlock block = document.begin(); block.isValid() && block.position() <= position; block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0)
            starts.push_back(block.position());
        for (int line = 0; line < layout->lineCount(); ++line) {
            const qsizetype start = block.position() + layout->lineAt(line).textStart();
            if (start <= position)
                starts.push_back(start);
        }
    }
    return starts;
}

bool EditorTextWindow::FirstWordBinds(qsizetype start, qsizetype low) const {
    // A paragraph's first line follows none.
    if (start == 0 || text_[start - 1] == u'\n')
        return false;
    // Only a change of the line's first word may let it, or a piece of it, fit on the line before; any other leaves
    // the breaks before the line as they are.
    qsizetype end = start;
    while (end < text_.size() && !text_[end].isSpace())
        ++end;
    return low <= end;
}

qsizetype EditorTextWindow::StartFor(qsizetype low, const std::vector<qsizetype>& lineStarts) const {
    for (auto line = lineStarts.rbegin(); line != lineStarts.rend(); ++line) {
        if (*line <= low && !FirstWordBinds(*line, low))
            return *line;
    }
    return 0;
}

QString EditorTextWindow::InputText() const {
    const QTextDocument* document = DocumentOf(input_);
    return document ? document->toPlainText() : TextWindow::InputText();
}

void EditorTextWindow::SetHeadText(const QString& text) {
    headText_ = text;
    if (head_ && head_->property("text").toString() != text)
        head_->setProperty("text", text);
}

qreal EditorTextWindow::HeadBottom() const {
    return head_ && input_ ? head_->mapToItem(input_, QPointF(0, head_->height())).y() : 0;
}

void EditorTextWindow::Show(Selection selection, bool) {
    const qsizetype low = std::clamp<qsizetype>(std::min(selection.Anchor, selection.Cursor), 0, text_.size());
    rightToLeft_ = HasRightToLeft(text_);
    QTextDocument* document = DocumentOf(input_);
    if (!head_ || !document || rightToLeft_ || text_.size() < Least) {
        SetHeadText({});
        Hold(0, text_, selection);
        stale_ = false;
        return;
    }
    // The lines that the head and the editor hold are the whole text's where they hold it still, at this width;
    // otherwise the editor lays the whole text out once.
    const bool known = !stale_ && headText_.size() == start_ && text_.startsWith(headText_) &&
                       QStringView(text_).mid(start_) == shown_;
    if (!known) {
        SetHeadText({});
        Hold(0, text_, selection);
    }
    std::vector<qsizetype> starts;
    if (QTextDocument* headDocument = start_ > 0 ? DocumentOf(head_) : nullptr)
        starts = LineStarts(*headDocument, start_ - 1);
    for (const qsizetype start : LineStarts(*document, low - start_))
        starts.push_back(start_ + start);
    const qsizetype start = StartFor(low, starts);
    stale_ = false;
    if (start != start_)
        SetHeadText(text_.left(start));
    Hold(start, text_.mid(start), selection);
}

bool EditorTextWindow::MustMove(Selection selection) const {
    if (stale_)
        return true;
    QTextDocument* document = DocumentOf(input_);
    if (!head_ || !document)
        return false;
    const qsizetype low = std::min(selection.Anchor, selection.Cursor);
    if (start_ == 0 && headText_.isEmpty()) {
        if (rightToLeft_ || text_.size() < Least)
            return false;
    } else if (low < start_ || FirstWordBinds(start_, low) || HasRightToLeft(shown_)) {
        return true;
    }
    return LineOf(*document, low - start_).Index >= LinesBefore;
}

bool EditorTextWindow::FilterInputEvent(QEvent& event) {
    if (!input_ || !head_ || start_ == 0)
        return false;
    if (event.type() == QEvent::KeyPress) {
        // From the editor's first line, a line up goes into the head: the part first takes in the line before.
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (IsComposing() ||
            !(key.matches(QKeySequence::MoveToPreviousLine) || key.matches(QKeySequence::SelectPreviousLine)))
            return false;
        QTextDocument* document = DocumentOf(input_);
        const Selection selection = InputSelection();
        if (!document || LineOf(*document, selection.Cursor - start_).Index > 0)
            return false;
        std::vector<qsizetype> starts;
        if (QTextDocument* headDocument = DocumentOf(head_))
            starts = LineStarts(*headDocument, start_ - 1);
        const qsizetype start = StartFor(std::min(selection.Anchor, selection.Cursor), starts);
        SetHeadText(text_.left(start));
        Hold(start, text_.mid(start), selection);
        return false;
    }
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return false;
    // A press on the head's text: the part first takes in the line pressed on, and the editor then takes the press
    // at the same place, which now shows the same character.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.position().y() >= HeadBottom())
        return false;
    const qsizetype position = PositionAt(input_->mapToScene(mouse.position()));
    if (position >= 0 && !IsComposing())
        Show({position, position});
    return false;
}

std::span<const TextWindow::Move> EditorTextWindow::Moves() const {
    // The part always reaches the end of the text.
    static constexpr Move moves[] = {
        {QKeySequence::MoveToStartOfDocument, false, false},
        {QKeySequence::SelectStartOfDocument, false, true},
    };
    return moves;
}

QRectF EditorTextWindow::SceneRectangleOf(qsizetype position) const {
    if (!head_ || position >= start_)
        return TextWindow::SceneRectangleOf(position);
    QRectF rectangle;
    QMetaObject::invokeMethod(head_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle), Q_ARG(int, int(position)));
    return head_->mapRectToScene(rectangle);
}

qsizetype EditorTextWindow::PositionAt(QPointF point) const {
    if (!head_ || start_ == 0)
        return TextWindow::PositionAt(point);
    const QPointF inHead = head_->mapFromScene(point);
    if (inHead.y() >= head_->height())
        return TextWindow::PositionAt(point);
    int position = -1;
    QMetaObject::invokeMethod(head_, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inHead.x()),
                              Q_ARG(qreal, inHead.y()));
    return position;
}

} // namespace Korvid

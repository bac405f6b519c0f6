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

void EditorTextWindow::SetHead(QQuickItem* head) {
    if (head == head_)
        return;
    ClearHead();
    head_ = head;
    stale_ = true;
    QueueFollow();
    Q_EMIT headChanged();
}

void EditorTextWindow::SetHeadPiece(QQmlComponent* piece) {
    if (piece == headPiece_)
        return;
    ClearHead();
    headPiece_ = piece;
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

void EditorTextWindow::AddLineStarts(QTextDocument& document, qsizetype position, qsizetype offset,
                                     std::vector<qsizetype>& starts) {
    for (QTextBlock block = document.begin(); block.isValid() && block.position() <= position; block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0)
            starts.push_back(offset + block.position());
        for (int line = 0; line < layout->lineCount(); ++line) {
            const qsizetype start = block.position() + layout->lineAt(line).textStart();
            if (start <= position)
                starts.push_back(offset + start);
        }
    }
}

std::vector<qsizetype> EditorTextWindow::HeadLineStarts() const {
    std::vector<qsizetype> starts;
    for (const Piece& piece : pieces_) {
        if (QTextDocument* document = DocumentOf(piece.Item))
            AddLineStarts(*document, document->characterCount(), piece.Start, starts);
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

QString EditorTextWindow::PieceText(qsizetype start, qsizetype end) const {
    // A line break that ends the head ends a paragraph there; shown, it would add a line of its own.
    if (end > start && headText_[end - 1] == u'\n')
        --end;
    return headText_.mid(start, end - start);
}

qsizetype EditorTextWindow::PieceEnd(size_t index) const {
    return index + 1 < pieces_.size() ? pieces_[index + 1].Start : headText_.size();
}

void EditorTextWindow::SetHeadText(const QString& text, const std::vector<qsizetype>& lineStarts) {
    if (!head_ || !headPiece_) {
        headText_ = text;
        return;
    }
    // The pieces that end within what the old text and the new have in common stay; the rest is laid out anew.
    const qsizetype common = std::ranges::mismatch(text, headText_).in1 - text.begin();
    size_t kept = 0;
    while (kept < pieces_.size() && PieceEnd(kept) <= common)
        ++kept;
    qsizetype from = kept < pieces_.size() ? pieces_[kept].Start : headText_.size();
    while (pieces_.size() > kept) {
        if (QQuickItem* item = pieces_.back().Item) {
            item->setVisible(false);
            item->setParentItem(nullptr);
            item->deleteLater();
        }
        pieces_.pop_back();
    }
    headText_ = text;
    from = std::min(from, text.size());
    // The last piece takes in what follows while it stays short.
    if (!pieces_.empty() && pieces_.back().Item && from < text.size() &&
        text.size() - pieces_.back().Start <= PieceLength) {
        pieces_.back().Item->setProperty("text", PieceText(pieces_.back().Start, text.size()));
        from = text.size();
    }
    while (from < text.size()) {
        // Up to the last line start within a piece's length, or else the first after it.
        qsizetype end = text.size();
        if (end - from > PieceLength) {
            const auto within = std::ranges::upper_bound(lineStarts, from + PieceLength);
            if (within != lineStarts.begin() && *(within - 1) > from)
                end = *(within - 1);
            else if (const auto after = std::ranges::upper_bound(lineStarts, from); after != lineStarts.end())
                end = std::min(*after, end);
        }
        AddPiece(from, end);
        from = end;
    }
    Stack();
}

void EditorTextWindow::AddPiece(qsizetype start, qsizetype end) {
    QObject* made = headPiece_->create(headPiece_->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return;
    }
    item->setParent(head_);
    item->setParentItem(head_);
    item->setProperty("text", PieceText(start, end));
    connect(item, &QQuickItem::heightChanged, this, &EditorTextWindow::Stack);
    pieces_.push_back({item, start});
}

void EditorTextWindow::ClearHead() {
    for (const Piece& piece : pieces_)
        delete piece.Item.data();
    pieces_.clear();
    headText_.clear();
    if (head_)
        head_->setHeight(0);
}

void EditorTextWindow::Stack() {
    if (!head_)
        return;
    qreal y = 0;
    for (const Piece& piece : pieces_) {
        if (!piece.Item)
            continue;
        piece.Item->setY(y);
        y += piece.Item->height();
    }
    head_->setHeight(y);
}

size_t EditorTextWindow::PieceOf(qsizetype position) const {
    const auto after = std::ranges::upper_bound(pieces_, position, {}, &Piece::Start);
    return after == pieces_.begin() ? 0 : size_t(after - pieces_.begin() - 1);
}

size_t EditorTextWindow::PieceAt(QPointF point) const {
    for (size_t index = 0; index + 1 < pieces_.size(); ++index) {
        if (pieces_[index].Item && pieces_[index].Item->mapFromScene(point).y() < pieces_[index].Item->height())
            return index;
    }
    return pieces_.empty() ? 0 : pieces_.size() - 1;
}

qreal EditorTextWindow::HeadBottom() const {
    return head_ && input_ ? head_->mapToItem(input_, QPointF(0, head_->height())).y() : 0;
}

void EditorTextWindow::Show(Selection selection, bool) {
    const qsizetype low = std::clamp<qsizetype>(std::min(selection.Anchor, selection.Cursor), 0, text_.size());
    rightToLeft_ = HasRightToLeft(text_);
    QTextDocument* document = DocumentOf(input_);
    if (!HasHead() || !document || rightToLeft_ || text_.size() < Least) {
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
    std::vector<qsizetype> starts = HeadLineStarts();
    AddLineStarts(*document, low - start_, start_, starts);
    const qsizetype start = StartFor(low, starts);
    stale_ = false;
    if (start != start_)
        SetHeadText(text_.left(start), starts);
    Hold(start, text_.mid(start), selection);
}

bool EditorTextWindow::MustMove(Selection selection) const {
    if (stale_)
        return true;
    QTextDocument* document = DocumentOf(input_);
    if (!HasHead() || !document)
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
    if (!input_ || !HasHead() || start_ == 0)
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
        const std::vector<qsizetype> starts = HeadLineStarts();
        const qsizetype start = StartFor(std::min(selection.Anchor, selection.Cursor), starts);
        SetHeadText(text_.left(start), starts);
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
    if (pieces_.empty() || position >= start_)
        return TextWindow::SceneRectangleOf(position);
    const Piece& piece = pieces_[PieceOf(position)];
    if (!piece.Item)
        return {};
    QRectF rectangle;
    QMetaObject::invokeMethod(piece.Item, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position - piece.Start)));
    return piece.Item->mapRectToScene(rectangle);
}

qsizetype EditorTextWindow::PositionAt(QPointF point) const {
    if (!head_ || pieces_.empty() || head_->mapFromScene(point).y() >= head_->height())
        return TextWindow::PositionAt(point);
    const Piece& piece = pieces_[PieceAt(point)];
    if (!piece.Item)
        return -1;
    const QPointF inPiece = piece.Item->mapFromScene(point);
    int position = -1;
    QMetaObject::invokeMethod(piece.Item, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inPiece.x()),
                              Q_ARG(qreal, inPiece.y()));
    return position < 0 ? -1 : piece.Start + position;
}

} // namespace Korvid

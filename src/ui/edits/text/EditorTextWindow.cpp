#include "ui/edits/text/EditorTextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace Korvid {

void EditorTextWindow::SetStack(Stack& stack, QQuickItem* item) {
    if (item == stack.Item)
        return;
    Uncut();
    delete lead_.data();
    delete probe_.data();
    Clear(head_);
    Clear(tail_);
    stack.Item = item;
    stale_ = true;
    QueueFollow();
    Q_EMIT headChanged();
}

void EditorTextWindow::SetPiece(QQmlComponent* piece) {
    if (piece == piece_)
        return;
    Uncut();
    delete lead_.data();
    delete probe_.data();
    Clear(head_);
    Clear(tail_);
    piece_ = piece;
    stale_ = true;
    QueueFollow();
    Q_EMIT headChanged();
}

void EditorTextWindow::SetTextHeight(qreal height) {
    if (height == textHeight_)
        return;
    textHeight_ = height;
    Q_EMIT textHeightChanged();
    SettleHeight();
}

void EditorTextWindow::SettleHeight() {
    if (heightHolds_ > 0 || keyHoldsHeight_ || settledHeight_ == textHeight_)
        return;
    settledHeight_ = textHeight_;
    Q_EMIT settledHeightChanged();
}

void EditorTextWindow::HoldHeightForKey() {
    if (keyHoldsHeight_)
        return;
    keyHoldsHeight_ = true;
    QMetaObject::invokeMethod(this, &EditorTextWindow::ReleaseHeightAfterFollow, Qt::QueuedConnection);
}

void EditorTextWindow::ReleaseHeightAfterFollow() {
    // The input's own handling of the key queues the part's move after this was queued.
    if (IsFollowQueued()) {
        QMetaObject::invokeMethod(this, &EditorTextWindow::ReleaseHeightAfterFollow, Qt::QueuedConnection);
        return;
    }
    keyHoldsHeight_ = false;
    SettleHeight();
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

int EditorTextWindow::LineCount(QTextDocument& document) {
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        count += std::max(1, block.layout()->lineCount());
    }
    return count;
}

void EditorTextWindow::AddLineStarts(const Stack& stack, qsizetype offset, std::vector<qsizetype>& starts) {
    for (const TextPiece& piece : stack.Pieces) {
        if (QTextDocument* document = DocumentOf(piece.Item))
            AddLineStarts(*document, document->characterCount(), offset + piece.Start, starts);
    }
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
    if (low > end)
        return false;
    // A character typed into it, where no break may fall from the line's start to past the character, only widens
    // the piece that did not fit on the line before.
    if (!widening_)
        return true;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text_.mid(start, low - start + 1));
    const qsizetype next = breaks.toNextBoundary();
    return next >= 0 && next <= low - start && next < breaks.string().size();
}

qsizetype EditorTextWindow::StartFor(qsizetype low, const std::vector<qsizetype>& lineStarts) const {
    for (auto line = lineStarts.rbegin(); line != lineStarts.rend(); ++line) {
        // Before the selection, so that a key that reaches back from its start finds the text before it there.
        if ((*line < low || *line == 0) && !FirstWordBinds(*line, low))
            return *line;
    }
    return 0;
}

qsizetype EditorTextWindow::EndFor(qsizetype high, const std::vector<qsizetype>& lineStarts) const {
    int lines = 0;
    for (const qsizetype start : lineStarts) {
        if (start <= high)
            continue;
        // Not where a paragraph begins: the editor would show the line break that ends its part as a line of its own.
        if (++lines > LinesAfter && text_[start - 1] != u'\n')
            return start;
    }
    return text_.size();
}

std::optional<EditorTextWindow::LastLine> EditorTextWindow::LastLineOf(QTextDocument& document) const {
    const QTextBlock last = document.lastBlock();
    document.documentLayout()->blockBoundingRect(last);
    const QTextLayout* layout = last.layout();
    if (layout->lineCount() == 0)
        return std::nullopt;
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    const qsizetype start = last.position() + line.textStart();
    // Where the editor's last line is its first, the lead shows the rest of it: the tail's check sees the same line
    // whether or not the lead shows a part of it.
    if (start == 0 && !leadText_.isEmpty())
        return LastLine{leadText_ + shown_, indent_ + line.naturalTextWidth()};
    return LastLine{shown_.sliced(start), line.naturalTextWidth()};
}

bool EditorTextWindow::TailHolds(QTextDocument& document) const {
    if (tail_.Text.isEmpty())
        return true;
    const std::optional<LastLine> line = LastLineOf(document);
    if (!line)
        return false;
    if (line->Text.size() == lastLine_ && (lastText_.isEmpty() || line->Text == lastText_))
        return true;
    // A change within the last line, or one that moved words onto it, leaves the tail's first word off it while the
    // line ends as it did and is no narrower.
    return !lastEnd_.isEmpty() && shown_.endsWith(lastEnd_) && line->Width >= lastLineWidth_;
}

void EditorTextWindow::NoteLastLine() {
    lastEnd_.clear();
    lastText_.clear();
    QTextDocument* document = DocumentOf(input_);
    if (!document || tail_.Text.isEmpty())
        return;
    std::optional<LastLine> line = LastLineOf(*document);
    if (!line)
        return;
    lastLine_ = line->Text.size();
    lastText_ = std::move(line->Text);
    lastLineWidth_ = line->Width;
    qsizetype end = shown_.size();
    while (end > 0 && shown_[end - 1].isSpace())
        --end;
    lastEnd_ = shown_.mid(std::max<qsizetype>(0, end - 1));
}

QString EditorTextWindow::InputText() const {
    const QTextDocument* document = DocumentOf(input_);
    return document ? document->toPlainText() : TextWindow::InputText();
}

QString EditorTextWindow::PieceText(const Stack& stack, qsizetype start, qsizetype end) {
    // A line break that ends a piece ends a paragraph there; shown, it would add a line of its own.
    if (end > start && stack.Text[end - 1] == u'\n')
        --end;
    return stack.Text.mid(start, end - start);
}

qsizetype EditorTextWindow::PieceEnd(const Stack& stack, size_t index) {
    return index + 1 < stack.Pieces.size() ? stack.Pieces[index + 1].Start : stack.Text.size();
}

void EditorTextWindow::SetText(Stack& stack, const QString& text, const std::vector<qsizetype>& lineStarts,
                               qsizetype offset, qsizetype holdsFrom) {
    if (!stack.Item || !piece_) {
        stack.Text = text;
        return;
    }
    // The pieces that lie within what the old text and the new have in common at their start or at their end stay;
    // the rest is laid out anew.
    // Where the old pieces' lines hold only from `holdsFrom` on, the pieces before it go whatever their text.
    const QString old = std::exchange(stack.Text, text);
    const qsizetype common = holdsFrom > 0 ? 0 : std::ranges::mismatch(text, old).in1 - text.begin();
    const qsizetype shortest = std::min(text.size(), old.size() - holdsFrom);
    qsizetype commonEnd = 0;
    while (commonEnd < shortest - common && text[text.size() - 1 - commonEnd] == old[old.size() - 1 - commonEnd])
        ++commonEnd;
    std::vector<TextPiece>& pieces = stack.Pieces;
    size_t kept = 0;
    while (kept < pieces.size() && (kept + 1 < pieces.size() ? pieces[kept + 1].Start : old.size()) <= common)
        ++kept;
    size_t keptAfter = pieces.size();
    while (keptAfter > kept && pieces[keptAfter - 1].Start >= old.size() - commonEnd)
        --keptAfter;
    qsizetype from = std::min(kept < pieces.size() ? pieces[kept].Start : old.size(), text.size());
    for (size_t index = kept; index < keptAfter; ++index) {
        if (QQuickItem* item = pieces[index].Item) {
            item->setVisible(false);
            item->setParentItem(nullptr);
            item->deleteLater();
        }
    }
    std::vector<TextPiece> after(pieces.begin() + qsizetype(keptAfter), pieces.end());
    pieces.resize(kept);
    for (TextPiece& piece : after)
        piece.Start += text.size() - old.size();
    const qsizetype to = after.empty() ? text.size() : after.front().Start;
    // What lies between is taken in by the piece before it, or else by the one after, while that stays short.
    if (from < to && !pieces.empty() && pieces.back().Item && to - pieces.back().Start <= PieceLength) {
        pieces.back().Item->setProperty("text", PieceText(stack, pieces.back().Start, to));
        from = to;
    } else if (from < to && !after.empty() && after.front().Item) {
        const qsizetype end = after.size() > 1 ? after[1].Start : text.size();
        if (end - from <= PieceLength) {
            after.front().Start = from;
            after.front().Item->setProperty("text", PieceText(stack, from, end));
            from = to;
        }
    }
    while (from < to) {
        // Up to the last line start within a piece's length, or else the first after it.
        qsizetype end = to;
        if (end - from > PieceLength) {
            const auto within = std::ranges::upper_bound(lineStarts, offset + from + PieceLength);
            if (within != lineStarts.begin() && *(within - 1) > offset + from)
                end = std::min(*(within - 1) - offset, to);
            else if (const auto next = std::ranges::upper_bound(lineStarts, offset + from); next != lineStarts.end())
                end = std::min(*next - offset, to);
        }
        AddPiece(stack, from, end);
        from = end;
    }
    pieces.insert(pieces.end(), after.begin(), after.end());
    Lay(stack);
}

void EditorTextWindow::AddPiece(Stack& stack, qsizetype start, qsizetype end) {
    QObject* made = piece_->create(piece_->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        return;
    }
    item->setParent(stack.Item);
    item->setParentItem(stack.Item);
    item->setProperty("text", PieceText(stack, start, end));
    connect(item, &QQuickItem::heightChanged, this, [&stack] { Lay(stack); });
    stack.Pieces.push_back({item, start});
}

void EditorTextWindow::Clear(Stack& stack) {
    for (const TextPiece& piece : stack.Pieces)
        delete piece.Item.data();
    stack.Pieces.clear();
    stack.Text.clear();
    if (stack.Item)
        stack.Item->setHeight(0);
}

void EditorTextWindow::Lay(Stack& stack) {
    if (!stack.Item)
        return;
    qreal y = 0;
    for (const TextPiece& piece : stack.Pieces) {
        if (!piece.Item)
            continue;
        piece.Item->setY(y);
        y += piece.Item->height();
    }
    stack.Item->setHeight(y);
}

size_t EditorTextWindow::PieceOf(const Stack& stack, qsizetype position) {
    const auto after = std::ranges::upper_bound(stack.Pieces, position, {}, &TextPiece::Start);
    return after == stack.Pieces.begin() ? 0 : size_t(after - stack.Pieces.begin() - 1);
}

size_t EditorTextWindow::PieceAt(const Stack& stack, QPointF point) {
    const std::vector<TextPiece>& pieces = stack.Pieces;
    for (size_t index = 0; index + 1 < pieces.size(); ++index) {
        if (pieces[index].Item && pieces[index].Item->mapFromScene(point).y() < pieces[index].Item->height())
            return index;
    }
    return pieces.empty() ? 0 : pieces.size() - 1;
}

qreal EditorTextWindow::HeadBottom() const {
    return head_.Item && input_ ? head_.Item->mapToItem(input_, QPointF(0, head_.Item->height())).y() : 0;
}

void EditorTextWindow::KeepShapes(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void EditorTextWindow::Settle() {
    QTextDocument* document = DocumentOf(input_);
    if (!document)
        return;
    if (typing_)
        Cut();
    KeepShapes(*document);
    // The next change is measured against the last line as it is now, which still leaves the tail's lines as they are.
    if (!tail_.Text.isEmpty() && TailHolds(*document))
        NoteLastLine();
    // What widened the word was this key's change; a later one, such as assistive technology's, may narrow it.
    widening_ = false;
}

void EditorTextWindow::Held() {
    QTextDocument* document = DocumentOf(input_);
    if (!document)
        return;
    QTextCursor cursor(document->firstBlock());
    QTextBlockFormat format = cursor.blockFormat();
    if (format.textIndent() == indent_)
        return;
    format.setTextIndent(indent_);
    cursor.setBlockFormat(format);
}

void EditorTextWindow::Cut() {
    QTextDocument* document = DocumentOf(input_);
    if (!leadText_.isEmpty() || !document || !HasHead() || (start_ == 0 && tail_.Text.isEmpty()) || IsComposing())
        return;
    const Selection selection = InputSelection();
    const qsizetype cursor = selection.Cursor - start_;
    if (selection.Anchor != selection.Cursor || cursor < CutAfter || LineOf(*document, cursor).Index != 0)
        return;
    qsizetype from = cursor - CutBefore;
    while (from > 0 && !Cuts(from))
        --from;
    const QTextBlock first = document->firstBlock();
    if (from <= 0 || first.length() <= from || first.layout()->lineCount() == 0)
        return;
    const qreal indent = first.layout()->lineAt(0).cursorToX(int(from));
    if (!lead_) {
        QObject* made = piece_->create(piece_->creationContext());
        lead_ = qobject_cast<QQuickItem*>(made);
        if (!lead_) {
            delete made;
            return;
        }
        lead_->setObjectName(u"textLead"_s);
        lead_->setParent(head_.Item);
        lead_->setParentItem(head_.Item);
        // On the editor's first line, just below the head's pieces.
        connect(head_.Item, &QQuickItem::heightChanged, lead_,
                [lead = lead_.data(), head = head_.Item.data()] { lead->setY(head->height()); });
    }
    lead_->setY(head_.Item->height());
    lead_->setProperty("text", shown_.left(from));
    lead_->setVisible(true);
    leadText_ = shown_.left(from);
    indent_ = indent;
    Hold(start_ + from, shown_.mid(from), selection);
}

bool EditorTextWindow::Cuts(qsizetype at) const {
    // At the start of a word; or inside one, though not inside a character or a cluster, nor between characters
    // that the font kerns or joins, so that the text on either side is as wide as together.
    if (at <= 0 || at >= shown_.size() || shown_[at] == u' ')
        return false;
    if (shown_[at - 1] == u' ')
        return true;
    if (shown_[at - 1].isSpace() || shown_[at].isSpace() || shown_[at].isLowSurrogate() || shown_[at].isMark())
        return false;
    const QFontMetricsF metrics(input_->property("font").value<QFont>());
    const QString before = shown_.mid(std::max<qsizetype>(0, at - 4), std::min<qsizetype>(4, at));
    const QString after = shown_.mid(at, 4);
    return metrics.horizontalAdvance(before + after) ==
           metrics.horizontalAdvance(before) + metrics.horizontalAdvance(after);
}

bool EditorTextWindow::CutWordWraps(QTextDocument& document) const {
    // The editor's first word, whole or the rest of one that the lead cuts, stays on the editor's first line: where
    // it no longer fits there, the whole text would move all of it to the next line, which the editor cannot while
    // the lead holds the line's start.
    if (leadText_.isEmpty())
        return false;
    const QTextBlock first = document.firstBlock();
    document.documentLayout()->blockBoundingRect(first);
    const QTextLayout* layout = first.layout();
    if (layout->lineCount() == 0)
        return true;
    qsizetype wordEnd = start_;
    while (wordEnd < text_.size() && !text_[wordEnd].isSpace())
        ++wordEnd;
    const QTextLine line = layout->lineAt(0);
    const qsizetype lineEnd = start_ + line.textStart() + line.textLength();
    return lineEnd < wordEnd || (lineEnd == wordEnd && layout->lineCount() > 1);
}

void EditorTextWindow::Uncut() {
    if (leadText_.isEmpty())
        return;
    const Selection selection = InputSelection();
    const QString lead = std::exchange(leadText_, {});
    indent_ = 0;
    if (lead_) {
        lead_->setVisible(false);
        lead_->setProperty("text", QString());
    }
    Hold(start_ - lead.size(), lead + shown_, selection);
}

void EditorTextWindow::Show(Selection selection, bool) {
    const HeightHold hold(*this);
    ShowPart(selection);
}

void EditorTextWindow::ShowPart(Selection selection) {
    Uncut();
    const qsizetype low = std::clamp<qsizetype>(std::min(selection.Anchor, selection.Cursor), 0, text_.size());
    const qsizetype high = std::clamp<qsizetype>(std::max(selection.Anchor, selection.Cursor), 0, text_.size());
    rightToLeft_ = HasRightToLeft(text_);
    QTextDocument* document = DocumentOf(input_);
    if (!HasHead() || !document || rightToLeft_ || text_.size() < Least) {
        SetText(head_, {});
        SetText(tail_, {});
        Hold(0, text_, selection);
        stale_ = false;
        Settle();
        return;
    }
    // The lines that the head, the editor and the tail hold are the whole text's where they hold it still, at this
    // width, and the editor's last line begins where it did, or a line among the tail's first few still begins where
    // it did. Where a change moved the breaks of more lines than that, the editor lays out the rest of the text once;
    // where anything else changed, the whole of it.
    const bool held = !stale_ && head_.Text.size() == start_ && text_.startsWith(head_.Text) &&
                      QStringView(text_).mid(start_, shown_.size()) == shown_ &&
                      End() + tail_.Text.size() == text_.size() && text_.endsWith(tail_.Text);
    // Where the tail's lines no longer follow the editor's, the lines from the editor's start to where they follow
    // again, laid out apart, so that the editor and the tail change once, to what they hold next.
    std::vector<qsizetype> moved;
    qsizetype tailHoldsFrom = End();
    if (!held) {
        SetText(head_, {});
        SetText(tail_, {});
        Hold(0, text_, selection);
    } else if (!TailHolds(*document) && (tailHoldsFrom = LinesUntilTailHolds(moved)) < 0) {
        tailHoldsFrom = End();
        SetText(tail_, {});
        // The tail shows the text after the lines laid out apart in one piece, laid out once; without them, the
        // editor lays out the rest to find its lines.
        if (moved.empty())
            Hold(start_, text_.mid(start_), selection);
    }
    std::vector<qsizetype> starts;
    AddLineStarts(head_, 0, starts);
    if (moved.empty()) {
        AddLineStarts(*document, document->characterCount(), start_, starts);
        AddLineStarts(tail_, End(), starts);
    } else {
        starts.insert(starts.end(), moved.begin(), moved.end());
        std::vector<qsizetype> tail;
        AddLineStarts(tail_, End(), tail);
        std::ranges::copy_if(tail, std::back_inserter(starts), [&](qsizetype start) { return start >= tailHoldsFrom; });
    }
    stale_ = false;
    const qsizetype from = Reach() ? std::min(low, Reach()->From) : low;
    const qsizetype to = Reach() ? std::max(high, Reach()->To) : high;
    HoldPart(StartFor(from, starts), EndFor(to, starts), selection, starts, moved.empty() ? -1 : tailHoldsFrom);
    Settle();
}

qsizetype EditorTextWindow::LinesUntilTailHolds(std::vector<qsizetype>& lineStarts) {
    QTextDocument* probe = Probe();
    if (!probe || !leadText_.isEmpty())
        return -1;
    std::vector<qsizetype> tail;
    AddLineStarts(tail_, End(), tail);
    if (tail.empty())
        return -1;
    // The editor's lines and a few of the tail's, from the editor's first line's start, which the lines after do not
    // move; a line of the tail that still begins where it began there is as it was, and so is every line after it.
    const size_t last = std::min(tail.size() - 1, size_t(MostLinesTaken));
    const qsizetype to = last + 1 < tail.size() ? tail[last + 1] : text_.size();
    probe_->setProperty("text", text_.mid(start_, to - start_));
    std::vector<qsizetype> laid;
    AddLineStarts(*probe, probe->characterCount(), start_, laid);
    probe_->setProperty("text", QString());
    for (size_t index = 0; index <= last; ++index) {
        if (!std::ranges::binary_search(laid, tail[index]))
            continue;
        std::ranges::copy_if(laid, std::back_inserter(lineStarts),
                             [&](qsizetype start) { return start < tail[index]; });
        return tail[index];
    }
    // Each of those lines still begins where the text before it puts it, and the last one's start is where a piece
    // may show the rest from.
    lineStarts.insert(lineStarts.end(), laid.begin(), laid.end());
    return -1;
}

QTextDocument* EditorTextWindow::Probe() {
    if (!probe_ && piece_ && head_.Item) {
        QObject* made = piece_->create(piece_->creationContext());
        probe_ = qobject_cast<QQuickItem*>(made);
        if (!probe_) {
            delete made;
            return nullptr;
        }
        probe_->setObjectName(u"textProbe"_s);
        probe_->setParent(head_.Item);
        probe_->setParentItem(head_.Item);
        probe_->setVisible(false);
    }
    return DocumentOf(probe_);
}

void EditorTextWindow::HoldPart(qsizetype start, qsizetype end, Selection selection,
                                const std::vector<qsizetype>& lineStarts, qsizetype tailHoldsFrom) {
    if (start != start_)
        SetText(head_, text_.left(start), lineStarts);
    const bool ends = end != End() || tailHoldsFrom >= 0;
    if (ends)
        SetText(tail_, text_.mid(end), lineStarts, end, std::max<qsizetype>(0, tailHoldsFrom - End()));
    // The editor's last line, which begins at the last line start before the part's end.
    if (ends) {
        const auto last = std::ranges::lower_bound(lineStarts, end);
        lastLine_ = end < text_.size() && last != lineStarts.begin() ? end - std::max(start, *(last - 1)) : 0;
    }
    Hold(start, text_.mid(start, end - start), selection);
    if (ends)
        NoteLastLine();
}

bool EditorTextWindow::MustMove(Selection selection) const {
    if (stale_)
        return true;
    QTextDocument* document = DocumentOf(input_);
    if (!HasHead() || !document)
        return false;
    const qsizetype low = std::min(selection.Anchor, selection.Cursor);
    const qsizetype high = std::max(selection.Anchor, selection.Cursor);
    const bool whole = start_ == 0 && head_.Text.isEmpty() && tail_.Text.isEmpty();
    if (whole) {
        if (rightToLeft_ || text_.size() < Least)
            return false;
    } else if (low < start_ || (low == LineStart() && low > 0) || FirstWordBinds(LineStart(), low) ||
               HasRightToLeft(shown_) || !TailHolds(*document) || CutWordWraps(*document)) {
        return true;
    }
    if (LineOf(*document, low - start_).Index >= LinesBefore)
        return true;
    // Enough lines after the selection for the next key, and not so many that each key lays them all out. The caret
    // at the part's end would show at the end of the editor's last line, not at the start of the tail's first.
    const int after = LineCount(*document) - 1 - LineOf(*document, high - start_).Index;
    if (!tail_.Text.isEmpty())
        return after < LinesAfter || after > MostLinesAfter || high >= End();
    if (after <= MostLinesTaken)
        return false;
    std::vector<qsizetype> starts;
    AddLineStarts(*document, document->characterCount(), start_, starts);
    return EndFor(high, starts) < End();
}

bool EditorTextWindow::FilterInputEvent(QEvent& event) {
    if (!input_ || !HasHead() || (start_ == 0 && tail_.Text.isEmpty()))
        return false;
    constexpr Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod)
        HoldHeightForKey();
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (IsComposing())
            return false;
        // The editor handles typed characters and a backspace within its text itself; before anything else it holds
        // the lead's text again, so that a move, a line break or a backspace past its start reaches the line beyond.
        const bool backspace = key.key() == Qt::Key_Backspace && !(key.modifiers() & commands) &&
                               (InputSelection().Cursor > start_ || InputSelection().Anchor > start_);
        const bool typed = !(key.modifiers() & commands) && !key.text().isEmpty() &&
                           std::ranges::all_of(key.text(), [](QChar character) { return character.isPrint(); });
        typing_ = backspace || typed;
        widening_ = typed && key.text().size() == 1 && InputSelection().Anchor == InputSelection().Cursor &&
                    !key.text().front().isSpace() && !key.text().front().isMark();
        if (typing_)
            return false;
        Uncut();
        // From the editor's first line, a line up goes into the head: the part first takes in the line before. From
        // its last, a line down goes into the tail: the part first takes in the lines after.
        const bool up = key.matches(QKeySequence::MoveToPreviousLine) || key.matches(QKeySequence::SelectPreviousLine);
        const bool down = key.matches(QKeySequence::MoveToNextLine) || key.matches(QKeySequence::SelectNextLine);
        QTextDocument* document = DocumentOf(input_);
        if (!(up || down) || !document)
            return false;
        const Selection selection = InputSelection();
        const int line = LineOf(*document, selection.Cursor - start_).Index;
        if (up && line == 0 && start_ > 0) {
            std::vector<qsizetype> starts;
            AddLineStarts(head_, 0, starts);
            HoldPart(StartFor(std::min(selection.Anchor, selection.Cursor), starts), End(), selection, starts);
        } else if (down && line == LineCount(*document) - 1 && !tail_.Text.isEmpty()) {
            std::vector<qsizetype> starts;
            AddLineStarts(tail_, End(), starts);
            HoldPart(start_, EndFor(End(), starts), selection, starts);
        }
        return false;
    }
    if (event.type() == QEvent::InputMethod && !IsComposing()) {
        typing_ = false;
        widening_ = false;
        Uncut();
        return false;
    }
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return false;
    typing_ = false;
    widening_ = false;
    Uncut();
    // A press on the head's or the tail's text: the part first takes in the line pressed on, and the editor then
    // takes the press at the same place, which now shows the same character.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const bool onTail =
        tail_.Item && !tail_.Text.isEmpty() && mouse.position().y() >= tail_.Item->mapToItem(input_, QPointF()).y();
    if (mouse.position().y() >= HeadBottom() && !onTail)
        return false;
    const qsizetype position = PositionAt(input_->mapToScene(mouse.position()));
    if (position >= 0 && !IsComposing())
        Show({position, position});
    return false;
}

std::span<const TextWindow::Move> EditorTextWindow::Moves() const {
    static constexpr Move moves[] = {
        {QKeySequence::MoveToStartOfDocument, false, false},
        {QKeySequence::SelectStartOfDocument, false, true},
        {QKeySequence::MoveToEndOfDocument, true, false},
        {QKeySequence::SelectEndOfDocument, true, true},
    };
    return moves;
}

QRectF EditorTextWindow::SceneRectangleOf(const Stack& stack, qsizetype position) {
    if (stack.Pieces.empty())
        return {};
    const TextPiece& piece = stack.Pieces[PieceOf(stack, position)];
    if (!piece.Item)
        return {};
    QRectF rectangle;
    QMetaObject::invokeMethod(piece.Item, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position - piece.Start)));
    return piece.Item->mapRectToScene(rectangle);
}

QRectF EditorTextWindow::SceneRectangleOf(qsizetype position) const {
    if (lead_ && !leadText_.isEmpty() && position >= LineStart() && position < start_) {
        QRectF rectangle;
        QMetaObject::invokeMethod(lead_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                  Q_ARG(int, int(position - LineStart())));
        return lead_->mapRectToScene(rectangle);
    }
    if (position < start_ && !head_.Pieces.empty())
        return SceneRectangleOf(head_, position);
    if (position > End() && !tail_.Pieces.empty())
        return SceneRectangleOf(tail_, position - End());
    return TextWindow::SceneRectangleOf(position);
}

qsizetype EditorTextWindow::PositionAt(const Stack& stack, QPointF point) {
    const TextPiece& piece = stack.Pieces[PieceAt(stack, point)];
    if (!piece.Item)
        return -1;
    const QPointF inPiece = piece.Item->mapFromScene(point);
    int position = -1;
    QMetaObject::invokeMethod(piece.Item, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inPiece.x()),
                              Q_ARG(qreal, inPiece.y()));
    return position < 0 ? -1 : piece.Start + position;
}

qsizetype EditorTextWindow::PositionAt(QPointF point) const {
    // Before the editor's first character on its first line: the lead's text.
    if (lead_ && !leadText_.isEmpty() && input_) {
        const QPointF inLead = lead_->mapFromScene(point);
        if (inLead.y() >= 0 && inLead.y() < lead_->height() && inLead.x() < indent_) {
            int position = -1;
            QMetaObject::invokeMethod(lead_, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inLead.x()),
                                      Q_ARG(qreal, inLead.y()));
            return position < 0 ? -1 : LineStart() + position;
        }
    }
    if (head_.Item && !head_.Pieces.empty() && head_.Item->mapFromScene(point).y() < head_.Item->height())
        return PositionAt(head_, point);
    if (tail_.Item && !tail_.Pieces.empty() && tail_.Item->mapFromScene(point).y() >= 0) {
        const qsizetype position = PositionAt(tail_, point);
        return position < 0 ? -1 : End() + position;
    }
    return TextWindow::PositionAt(point);
}

} // namespace Korvid

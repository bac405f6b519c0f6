#include "ui/edits/text/EntryTextWindow.h"

#include <QFontMetricsF>
#include <QScopedValueRollback>

#include <algorithm>

namespace Korvid {

std::span<const TextWindow::Move> EntryTextWindow::Moves() const {
    // The line is the whole text.
    static constexpr Move moves[] = {
        {QKeySequence::MoveToStartOfLine, false, false}, {QKeySequence::MoveToStartOfDocument, false, false},
        {QKeySequence::MoveToEndOfLine, true, false},    {QKeySequence::MoveToEndOfDocument, true, false},
        {QKeySequence::SelectStartOfLine, false, true},  {QKeySequence::SelectStartOfDocument, false, true},
        {QKeySequence::SelectEndOfLine, true, true},     {QKeySequence::SelectEndOfDocument, true, true},
    };
    return moves;
}

bool EntryTextWindow::MustMove(Selection selection) const {
    const qsizetype low = std::min(selection.Anchor, selection.Cursor);
    const qsizetype high = std::max(selection.Anchor, selection.Cursor);
    // The widths measured where the part last moved: measuring at each key would cost as much as the key.
    const qsizetype end = start_ + shown_.size();
    const bool reachesBefore = start_ == 0 || start_ <= low - fitBefore_;
    const bool reachesAfter = end == text_.size() || end >= high + fitAfter_;
    const bool small = shown_.size() <= high - low + fitBefore_ + fitAfter_ + 3 * Margin;
    return !measured_ || !reachesBefore || !reachesAfter || !small;
}

void EntryTextWindow::Show(Selection selection, bool keepPlace) {
    // Where the cursor shows now: the text keeps its place on screen while its part moves under the cursor.
    const std::optional<qreal> place =
        keepPlace && input_ ? std::optional(XOf(input_->property("cursorPosition").toInt())) : std::nullopt;
    const qsizetype low = std::clamp<qsizetype>(std::min(selection.Anchor, selection.Cursor), 0, text_.size());
    const qsizetype high = std::clamp<qsizetype>(std::max(selection.Anchor, selection.Cursor), 0, text_.size());
    fitBefore_ = CharactersThatFit(low, -1);
    fitAfter_ = CharactersThatFit(high, 1);
    measured_ = input_ && input_->width() > 0;
    qsizetype start = std::max<qsizetype>(0, low - fitBefore_ - Margin);
    qsizetype end = std::min(text_.size(), high + fitAfter_ + Margin);
    // Never between the halves of a character beyond the basic plane.
    if (start > 0 && text_[start].isLowSurrogate())
        --start;
    if (end < text_.size() && text_[end].isLowSurrogate())
        ++end;
    Hold(start, text_.mid(start, end - start), selection);
    if (input_ && place) {
        const QScopedValueRollback setting(settingInput_, true);
        KeepPlace(*place);
    }
}

qreal EntryTextWindow::XOf(qsizetype position) const {
    QRectF rectangle;
    QMetaObject::invokeMethod(input_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position)));
    return rectangle.x();
}

void EntryTextWindow::KeepPlace(qreal x) {
    const qsizetype cursor = last_.Cursor - start_;
    const qreal now = XOf(cursor);
    // Only a line that runs from left to right: the input scrolls right-to-left text from its other end.
    if (std::abs(now - x) < 0.5 || XOf(0) > now)
        return;
    // The input scrolls so that a cursor left of what it shows comes to its left edge. The character that belongs
    // there is the last one that starts where the cursor's distance from that edge is kept.
    const qreal edge = now - x + input_->property("leftPadding").toReal();
    if (XOf(0) > edge)
        return;
    qsizetype first = 0;
    qsizetype last = cursor;
    while (first < last) {
        const qsizetype middle = (first + last + 1) / 2;
        if (XOf(middle) <= edge)
            first = middle;
        else
            last = middle - 1;
    }
    // Through the end, so that the input has scrolled past that character before the cursor comes to it.
    input_->setProperty("cursorPosition", int(shown_.size()));
    input_->setProperty("cursorPosition", int(first));
    QMetaObject::invokeMethod(input_, "select", Q_ARG(int, int(last_.Anchor - start_)), Q_ARG(int, int(cursor)));
}

qsizetype EntryTextWindow::PositionAt(QPointF point) const {
    if (!input_)
        return -1;
    // The last character that starts left of the point, on a line that runs from left to right.
    const qreal x = input_->mapFromScene(point).x();
    qsizetype first = 0;
    qsizetype last = shown_.size();
    while (first < last) {
        const qsizetype middle = (first + last + 1) / 2;
        if (XOf(middle) <= x)
            first = middle;
        else
            last = middle - 1;
    }
    return start_ + first;
}

qsizetype EntryTextWindow::CharactersThatFit(qsizetype from, int direction) const {
    if (!input_)
        return 0;
    // Each character's own advance, without the kerning between them: enough to know what the input can show.
    const QFontMetricsF metrics(input_->property("font").value<QFont>());
    const qreal width = input_->width();
    qreal used = 0;
    qsizetype count = 0;
    for (qsizetype at = direction < 0 ? from - 1 : from; at >= 0 && at < text_.size() && used <= width;
         at += direction, ++count)
        used += metrics.horizontalAdvance(text_[at]);
    return count;
}

} // namespace Korvid

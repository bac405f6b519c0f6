#include "ui/edits/text/EntryTextWindow.h"

#include <QFontMetricsF>
#include <QKeyEvent>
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

void EntryTextWindow::SetLead(QQuickItem* lead) {
    if (lead == lead_)
        return;
    if (leading_ || around_) {
        const QScopedValueRollback barred(leadBarred_, true);
        Show(InputSelection(), true);
    }
    lead_ = lead;
    if (lead_)
        lead_->setVisible(false);
    QueueFollow();
    Q_EMIT leadChanged();
}

void EntryTextWindow::SetTrail(QQuickItem* trail) {
    if (trail == trail_)
        return;
    if (around_) {
        const QScopedValueRollback barred(leadBarred_, true);
        Show(InputSelection(), true);
    }
    trail_ = trail;
    if (trail_)
        trail_->setVisible(false);
    QueueFollow();
    Q_EMIT leadChanged();
}

bool EntryTextWindow::Cuts(qsizetype at, qsizetype from, qsizetype to) const {
    // Not after a space, whose width the lead's own would leave out, nor inside a character or a cluster, nor
    // between characters that the font kerns or joins: the words on either side are as wide as together.
    if (at <= from || at >= to || text_[at - 1].isSpace() || text_[at].isLowSurrogate() || text_[at].isMark())
        return false;
    const QFontMetricsF metrics(input_->property("font").value<QFont>());
    const QString before = text_.mid(std::max(from, at - 4), std::min<qsizetype>(4, at - from));
    const QString after = text_.mid(at, std::min<qsizetype>(4, to - at));
    return metrics.horizontalAdvance(before + after) ==
           metrics.horizontalAdvance(before) + metrics.horizontalAdvance(after);
}

qsizetype EntryTextWindow::TailStart(Selection selection, qsizetype start) const {
    // Only the end of a line that runs past the input, where the input shows the line's end at its right edge.
    const qsizetype cursor = selection.Cursor;
    if (!lead_ || !input_ || leadBarred_ || !measured_ || selection.Anchor != cursor || cursor != text_.size() ||
        cursor - start <= fitBefore_ || IsComposing())
        return -1;
    const auto cuts = [&](qsizetype at) { return Cuts(at, start, text_.size()); };
    // A few characters before the cursor, so that the input holds little and the lead takes in words seldom.
    for (qsizetype length = TailLength / 4; length < TailLength; ++length) {
        if (cuts(cursor - length))
            return cursor - length;
    }
    for (qsizetype length = TailLength / 4 - 1; length > 0; --length) {
        if (cuts(cursor - length))
            return cursor - length;
    }
    return -1;
}

bool EntryTextWindow::MustMove(Selection selection) const {
    if (leading_) {
        // The characters at the end, once they are too many or none, or a move away from the end.
        const bool stays = measured_ && selection.Anchor == selection.Cursor && selection.Cursor == text_.size() &&
                           !shown_.isEmpty() && shown_.size() <= TailLength && !HasRightToLeft(shown_);
        return !stays;
    }
    if (around_) {
        // The cursor with a held character before it, so that a backspace stays in the input, and the input's text
        // short and clear of its right edge.
        const bool stays = measured_ && selection.Anchor == selection.Cursor && selection.Cursor > start_ &&
                           selection.Cursor < start_ + shown_.size() && shown_.size() <= AroundLength &&
                           XOf(shown_.size()) <= AroundLimit();
        return !stays;
    }
    if (TailStart(selection, start_) >= 0 && !HasRightToLeft(shown_))
        return true;
    if (covering_)
        return (typing_ && !aroundRefused_ && lead_ && trail_) || !StillCoversTheView(selection);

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
    HideTrail();
    const qsizetype low = std::clamp<qsizetype>(std::min(selection.Anchor, selection.Cursor), 0, text_.size());
    const qsizetype high = std::clamp<qsizetype>(std::max(selection.Anchor, selection.Cursor), 0, text_.size());
    const qreal width = input_ ? input_->width() : 0;
    fitBefore_ = CharactersThatFit(low, -1, width);
    fitAfter_ = CharactersThatFit(high, 1, width);
    measured_ = width > 0;
    // Where the cursor keeps its place on screen, the input shows only what lies between it and the input's edges,
    // some one width in all rather than one on either side: every character held is shaped twice at each key. At the
    // end of the text the lead takes the line before the cursor off instead.
    covering_ = measured_ && place && low == high && high < text_.size();
    qsizetype before = fitBefore_;
    qsizetype after = fitAfter_;
    if (covering_) {
        const qreal left = std::clamp(*place - input_->property("leftPadding").toReal(), 0.0, width);
        const qreal right = std::clamp(width - input_->property("rightPadding").toReal() - *place, 0.0, width);
        before = CharactersThatFit(low, -1, left);
        after = CharactersThatFit(high, 1, right);
    }
    qsizetype start = std::max<qsizetype>(0, low - before - Margin);
    qsizetype end = std::min(text_.size(), high + after + Margin);
    // The place of a character that runs from right to left depends on more of the line than that.
    if (covering_ && HasRightToLeft(QStringView(text_).mid(start, end - start))) {
        covering_ = false;
        start = std::max<qsizetype>(0, low - fitBefore_ - Margin);
        end = std::min(text_.size(), high + fitAfter_ + Margin);
    }
    if (Reach()) {
        start = std::min(start, Reach()->From);
        end = std::max(end, Reach()->To);
    }
    // Never between the halves of a character beyond the basic plane.
    if (start > 0 && text_[start].isLowSurrogate())
        --start;
    if (end < text_.size() && text_[end].isLowSurrogate())
        ++end;
    if (const qsizetype tail = Reach() ? -1 : TailStart(selection, start);
        tail > start && !HasRightToLeft(QStringView(text_).mid(start)))
        return ShowLead(start, tail, selection);
    HideLead();
    Hold(start, text_.mid(start, end - start), selection);
    coveredLength_ = shown_.size();
    if (input_ && place) {
        const QScopedValueRollback setting(settingInput_, true);
        KeepPlace(*place);
    }
    if (covering_ && typing_ && !leadBarred_) {
        ShowAroundCursor(selection);
        aroundRefused_ = !around_;
    }
}

void EntryTextWindow::ShowAroundCursor(Selection selection) {
    // Only a line laid out from the input's left edge, where its few characters can begin at their place.
    if (!lead_ || !trail_ || leadBarred_ || IsComposing() || HasRightToLeft(shown_) ||
        input_->property("effectiveHorizontalAlignment").toInt() != Qt::AlignLeft)
        return;
    const qsizetype cursor = selection.Cursor;
    const qsizetype end = start_ + shown_.size();
    qsizetype before = -1;
    qsizetype after = -1;
    for (qsizetype length = Margin; length < AroundLength / 2 && (before < 0 || after < 0); ++length) {
        if (before < 0 && Cuts(cursor - length, start_, end))
            before = cursor - length;
        if (after < 0 && Cuts(cursor + length, start_, end))
            after = cursor + length;
    }
    if (before < 0 || after < 0)
        return;
    // Both cuts on screen, so that the input's few characters fit in it as they show, unscrolled.
    const qreal from = XOf(before - start_);
    if (from < input_->property("leftPadding").toReal() || XOf(after - start_) > AroundLimit())
        return;
    lead_->setProperty("text", text_.mid(start_, before - start_));
    leadStart_ = start_;
    trail_->setProperty("text", text_.mid(after, end - after));
    around_ = true;
    input_->setProperty("leftPadding", from);
    Hold(before, text_.mid(before, after - before), selection);
    PlaceLead();
    PlaceTrail();
    lead_->setVisible(true);
    trail_->setVisible(true);
}

void EntryTextWindow::HideTrail() {
    if (!around_)
        return;
    around_ = false;
    for (QQuickItem* item : {lead_.data(), trail_.data()}) {
        if (item) {
            item->setVisible(false);
            item->setProperty("text", QString());
        }
    }
    if (input_) {
        const QMetaObject& type = *input_->metaObject();
        type.property(type.indexOfProperty("leftPadding")).reset(input_);
    }
}

void EntryTextWindow::PlaceTrail() {
    if (around_ && trail_ && input_)
        trail_->setX(XOf(shown_.size()));
}

qreal EntryTextWindow::AroundLimit() const {
    const QFontMetricsF metrics(input_->property("font").value<QFont>());
    return input_->width() - input_->property("rightPadding").toReal() - 2 * metrics.averageCharWidth();
}

void EntryTextWindow::ShowLead(qsizetype start, qsizetype tail, Selection selection) {
    covering_ = false;
    lead_->setProperty("text", text_.mid(start, tail - start));
    leadStart_ = start;
    // The input's characters end at its right edge, as the whole line's end would: aligned there while they fit, and
    // scrolled there by the input once they do not.
    if (!leading_)
        input_->setProperty("horizontalAlignment", int(Qt::AlignRight));
    leading_ = true;
    Hold(tail, text_.mid(tail), selection);
    PlaceLead();
    lead_->setVisible(true);
}

void EntryTextWindow::HideLead() {
    if (!leading_)
        return;
    leading_ = false;
    if (lead_) {
        lead_->setVisible(false);
        lead_->setProperty("text", QString());
    }
    if (input_) {
        const QMetaObject& type = *input_->metaObject();
        type.property(type.indexOfProperty("horizontalAlignment")).reset(input_);
    }
}

void EntryTextWindow::PlaceLead() {
    if ((leading_ || around_) && lead_ && input_)
        lead_->setX(XOf(0) - lead_->property("contentWidth").toReal());
}

void EntryTextWindow::Settle() {
    PlaceLead();
    PlaceTrail();
}

bool EntryTextWindow::FilterInputEvent(QEvent& event) {
    // The input handles typed characters and the backspace itself; before anything else it holds the whole part,
    // which shows the same, so that a press on the lead or the trail or a move by words reaches the line beyond.
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        constexpr Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        typing_ = !(key.modifiers() & commands) &&
                  (key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text()[0].isPrint()));
        // After a move the next typed key may find the input room around the cursor again.
        if (!typing_)
            aroundRefused_ = false;
        if (typing_)
            return false;
    } else if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick ||
               event.type() == QEvent::InputMethod) {
        typing_ = false;
    } else {
        return false;
    }
    if (!leading_ && !around_)
        return false;
    const QScopedValueRollback barred(leadBarred_, true);
    Show(InputSelection(), true);
    return false;
}

QRectF EntryTextWindow::SceneRectangleOf(qsizetype position) const {
    const qsizetype end = start_ + shown_.size();
    if (around_ && trail_ && position >= end) {
        if (position > end + trail_->property("text").toString().size())
            return {};
        QRectF rectangle;
        QMetaObject::invokeMethod(trail_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                  Q_ARG(int, int(position - end)));
        return trail_->mapRectToScene(rectangle);
    }
    if (!(leading_ || around_) || !lead_ || position < leadStart_ || position >= start_)
        return TextWindow::SceneRectangleOf(position);
    QRectF rectangle;
    QMetaObject::invokeMethod(lead_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position - leadStart_)));
    return lead_->mapRectToScene(rectangle);
}

qreal EntryTextWindow::XOf(const QQuickItem& item, qsizetype position) {
    QRectF rectangle;
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(&item), "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position)));
    // The rectangle leaves out the input's own padding.
    return rectangle.x() + item.property("leftPadding").toReal();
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
    const qsizetype first = PositionBefore(*input_, cursor, edge);
    // Through the end, so that the input has scrolled past that character before the cursor comes to it.
    input_->setProperty("cursorPosition", int(shown_.size()));
    input_->setProperty("cursorPosition", int(first));
    QMetaObject::invokeMethod(input_, "select", Q_ARG(int, int(last_.Anchor - start_)), Q_ARG(int, int(cursor)));
}

qsizetype EntryTextWindow::PositionAt(QPointF point) const {
    if (!input_)
        return -1;
    if (around_ && trail_ && input_->mapFromScene(point).x() >= XOf(shown_.size())) {
        const qsizetype length = trail_->property("text").toString().size();
        return start_ + shown_.size() + PositionBefore(*trail_, length, trail_->mapFromScene(point).x());
    }
    if ((leading_ || around_) && lead_ && input_->mapFromScene(point).x() < XOf(0)) {
        const qsizetype length = start_ - leadStart_;
        return leadStart_ + PositionBefore(*lead_, length, lead_->mapFromScene(point).x());
    }
    return start_ + PositionBefore(*input_, shown_.size(), input_->mapFromScene(point).x());
}

qsizetype EntryTextWindow::PositionBefore(const QQuickItem& item, qsizetype length, qreal x) {
    // The last character that starts left of the point, on a line that runs from left to right.
    qsizetype first = 0;
    qsizetype last = length;
    while (first < last) {
        const qsizetype middle = (first + last + 1) / 2;
        if (XOf(item, middle) <= x)
            first = middle;
        else
            last = middle - 1;
    }
    return first;
}

bool EntryTextWindow::StillCoversTheView(Selection selection) const {
    // A key moves the cursor within what shows, or scrolls the text under it by as far: while the cursor keeps a few
    // held characters on either side, what shows stays held. A typed character pushes one out of view at an edge and
    // a deleted one brings one in, so that the part moves once its margin may be used up, or once it has grown.
    const qsizetype low = std::min(selection.Anchor, selection.Cursor);
    const qsizetype high = std::max(selection.Anchor, selection.Cursor);
    const qsizetype end = start_ + shown_.size();
    constexpr qsizetype kept = Margin / 2;
    const bool reachesBefore = start_ == 0 || low - start_ >= kept;
    const bool reachesAfter = end == text_.size() || end - high >= kept;
    const bool deleted = shown_.size() + kept < coveredLength_;
    const bool grown = shown_.size() > coveredLength_ + 2 * Margin;
    return measured_ && reachesBefore && reachesAfter && !deleted && !grown;
}

qsizetype EntryTextWindow::CharactersThatFit(qsizetype from, int direction, qreal room) const {
    if (!input_)
        return 0;
    // Each character's own advance, without the kerning between them: enough to know what the input can show.
    const QFontMetricsF metrics(input_->property("font").value<QFont>());
    qreal used = 0;
    qsizetype count = 0;
    for (qsizetype at = direction < 0 ? from - 1 : from; at >= 0 && at < text_.size() && used <= room;
         at += direction, ++count)
        used += metrics.horizontalAdvance(text_[at]);
    return count;
}

} // namespace Korvid

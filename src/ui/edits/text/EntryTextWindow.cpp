#include "ui/edits/text/EntryTextWindow.h"

#include "ui/edits/text/EntryAccessible.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace Korvid {

EntryTextWindow::EntryTextWindow(QObject* parent) : QObject(parent) {
    // Assistive technology reads the whole text of every input that holds a part of it.
    [[maybe_unused]] static const bool told = [] {
        QAccessible::installFactory(&EntryAccessible::Create);
        return true;
    }();
}

void EntryTextWindow::SetInput(QQuickItem* input) {
    thread_.Check();
    if (input == input_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(inputConnections_))
        disconnect(connection);
    inputConnections_.clear();
    if (input_)
        input_->removeEventFilter(this);
    input_ = input;
    if (input_) {
        input_->installEventFilter(this);
        inputConnections_ = {
            connect(input_, SIGNAL(textEdited()), this, SLOT(OnInputEdited())),
            connect(input_, SIGNAL(cursorPositionChanged()), this, SLOT(OnSelectionMoved())),
            connect(input_, SIGNAL(selectionStartChanged()), this, SLOT(OnSelectionMoved())),
            connect(input_, SIGNAL(selectionEndChanged()), this, SLOT(OnSelectionMoved())),
            connect(input_, SIGNAL(widthChanged()), this, SLOT(OnWidthChanged())),
        };
    }
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

void EntryTextWindow::SetViewModel(EditViewModelBase* viewModel) {
    thread_.Check();
    if (viewModel == viewModel_)
        return;
    disconnect(viewModelConnection_);
    viewModel_ = viewModel;
    if (viewModel_)
        viewModelConnection_ =
            connect(viewModel_, &EditViewModelBase::TextChanged, this, &EntryTextWindow::OnViewModelTextChanged);
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

bool EntryTextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<const QKeyEvent&>(*event));
    return false;
}

bool EntryTextWindow::HandleKey(const QKeyEvent& key) {
    if (!input_ || IsComposing())
        return false;
    // A typed character is none of the keys below, and matching those costs a look-up of the platform's bindings.
    constexpr Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!(key.modifiers() & commands) && key.key() != Qt::Key_Home && key.key() != Qt::Key_End)
        return false;
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
        // The input's own history ends where its part of the text was last moved.
        if (IsReadOnly())
            return false;
        key.matches(QKeySequence::Undo) ? Undo() : Redo();
        return true;
    }
    const qsizetype end = start_ + shown_.size();
    if (key.matches(QKeySequence::SelectAll)) {
        if (start_ == 0 && end == text_.size())
            return false;
        Show({0, text_.size()});
        return true;
    }
    struct Move {
        QKeySequence::StandardKey Key;
        bool ToEnd;
        bool Selecting;
    };
    static constexpr Move moves[] = {
        {QKeySequence::MoveToStartOfLine, false, false}, {QKeySequence::MoveToStartOfDocument, false, false},
        {QKeySequence::MoveToEndOfLine, true, false},    {QKeySequence::MoveToEndOfDocument, true, false},
        {QKeySequence::SelectStartOfLine, false, true},  {QKeySequence::SelectStartOfDocument, false, true},
        {QKeySequence::SelectEndOfLine, true, true},     {QKeySequence::SelectEndOfDocument, true, true},
    };
    for (const Move& move : moves) {
        if (!key.matches(move.Key))
            continue;
        // Where the input holds that end of the text, it goes there itself.
        if (move.ToEnd ? end == text_.size() : start_ == 0)
            return false;
        const qsizetype target = move.ToEnd ? text_.size() : 0;
        Show({move.Selecting ? InputSelection().Anchor : target, target});
        joining_ = false;
        return true;
    }
    return false;
}

void EntryTextWindow::InputEdited() {
    thread_.Check();
    if (settingInput_ || !input_)
        return;
    const QString now = input_->property("text").toString();
    const qsizetype cursor = input_->property("cursorPosition").toInt();
    // What changed: a change of the input ends at its cursor or lies after it, so that the common start is cut there
    // and a character typed into a run of the same one is put where it was typed.
    const qsizetype shortest = std::min(shown_.size(), now.size());
    qsizetype prefix = 0;
    while (prefix < std::min(shortest, cursor) && shown_[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix && shown_[shown_.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = shown_.size() - prefix - suffix;
    QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    shown_ = now;
    if (removed == 0 && inserted.isEmpty())
        return;
    const qsizetype position = start_ + prefix;
    Change change{position, text_.mid(position, removed), inserted, last_.Anchor, last_.Cursor};
    text_.replace(position, removed, inserted);
    // A change where the latest one left the cursor, with nothing selected, continues it.
    if (last_.Cursor != joinAt_ || last_.Anchor != last_.Cursor)
        joining_ = false;
    Record(std::move(change));
    last_ = InputSelection();
    joinAt_ = last_.Cursor;
    Hand();
    Q_EMIT shownChanged();
    QueueFollow();
}

void EntryTextWindow::SelectionMoved() {
    thread_.Check();
    if (settingInput_ || !input_)
        return;
    // The move that comes with a change of the text, before the input has told of the change.
    if (input_->property("text").toString() != shown_)
        return;
    last_ = InputSelection();
    QueueFollow();
}

void EntryTextWindow::OnViewModelTextChanged() {
    thread_.Check();
    if (!input_ || !viewModel_)
        return;
    const QString text = viewModel_->property("Text").toString();
    // The echo of the input's own change.
    if (text == text_ && input_->property("text").toString() == shown_)
        return;
    // A text from elsewhere starts a new history and puts the cursor at its end, as the input does with a new text.
    text_ = text;
    done_.clear();
    undone_.clear();
    joining_ = false;
    Show({text_.size(), text_.size()});
}

void EntryTextWindow::QueueFollow() {
    if (followQueued_)
        return;
    followQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followQueued_ = false;
            Follow();
        },
        Qt::QueuedConnection);
}

void EntryTextWindow::Follow() {
    thread_.Check();
    // Setting the text would end what an input method composes.
    if (!input_ || IsComposing())
        return;
    const Selection selection = InputSelection();
    const qsizetype low = std::min(selection.Anchor, selection.Cursor);
    const qsizetype high = std::max(selection.Anchor, selection.Cursor);
    // The widths measured where the part last moved: measuring at each key would cost as much as the key.
    const qsizetype end = start_ + shown_.size();
    const bool reachesBefore = start_ == 0 || start_ <= low - fitBefore_;
    const bool reachesAfter = end == text_.size() || end >= high + fitAfter_;
    const bool small = shown_.size() <= high - low + fitBefore_ + fitAfter_ + 3 * Margin;
    if (!measured_ || !reachesBefore || !reachesAfter || !small)
        Show(selection, true);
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
    start_ = start;
    shown_ = text_.mid(start, end - start);
    last_ = {std::clamp<qsizetype>(selection.Anchor, 0, text_.size()),
             std::clamp<qsizetype>(selection.Cursor, 0, text_.size())};
    if (input_) {
        const QScopedValueRollback setting(settingInput_, true);
        if (input_->property("text").toString() != shown_)
            input_->setProperty("text", shown_);
        QMetaObject::invokeMethod(input_, "select", Q_ARG(int, int(last_.Anchor - start_)),
                                  Q_ARG(int, int(last_.Cursor - start_)));
        if (place)
            KeepPlace(*place);
    }
    Q_EMIT shownChanged();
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

EntryTextWindow::Selection EntryTextWindow::InputSelection() const {
    const qsizetype cursor = input_->property("cursorPosition").toInt();
    const qsizetype selectionStart = input_->property("selectionStart").toInt();
    const qsizetype selectionEnd = input_->property("selectionEnd").toInt();
    // Without a selection both ends may still tell of the last one while the cursor has moved on.
    const qsizetype anchor = selectionStart == selectionEnd ? cursor
                             : cursor == selectionStart     ? selectionEnd
                                                            : selectionStart;
    return {start_ + anchor, start_ + cursor};
}

bool EntryTextWindow::IsComposing() const {
    return !input_->property("preeditText").toString().isEmpty();
}

bool EntryTextWindow::IsReadOnly() const {
    return input_->property("readOnly").toBool();
}

void EntryTextWindow::Record(Change change) {
    undone_.clear();
    const bool oneKey = change.Inserted.size() + change.Removed.size() == 1;
    if (joining_ && oneKey && !done_.empty()) {
        Change& latest = done_.back();
        if (change.Removed.isEmpty() && latest.Position + latest.Inserted.size() == change.Position) {
            latest.Inserted += change.Inserted;
            return;
        }
        if (change.Inserted.isEmpty() && latest.Inserted.isEmpty()) {
            if (change.Position + change.Removed.size() == latest.Position) {
                latest.Removed.prepend(change.Removed);
                latest.Position = change.Position;
                return;
            }
            if (change.Position == latest.Position) {
                latest.Removed += change.Removed;
                return;
            }
        }
    }
    // A typed character, or one taken back, starts a run that the next one joins; a paste or a cut stands alone.
    joining_ = oneKey || (change.Inserted.size() == 1);
    done_.push_back(std::move(change));
}

void EntryTextWindow::Apply(qsizetype position, qsizetype removed, const QString& inserted, Selection selection) {
    text_.replace(position, removed, inserted);
    joining_ = false;
    Show(selection);
    Hand();
}

void EntryTextWindow::Replace(qsizetype position, qsizetype removed, const QString& inserted) {
    thread_.Check();
    position = std::clamp<qsizetype>(position, 0, text_.size());
    removed = std::clamp<qsizetype>(removed, 0, text_.size() - position);
    const Selection before = WholeSelection();
    joining_ = false;
    Record({position, text_.mid(position, removed), inserted, before.Anchor, before.Cursor});
    const qsizetype after = position + inserted.size();
    Apply(position, removed, inserted, {after, after});
}

void EntryTextWindow::Undo() {
    if (done_.empty())
        return;
    Change change = std::move(done_.back());
    done_.pop_back();
    Apply(change.Position, change.Inserted.size(), change.Removed, {change.AnchorBefore, change.CursorBefore});
    undone_.push_back(std::move(change));
}

void EntryTextWindow::Redo() {
    if (undone_.empty())
        return;
    Change change = std::move(undone_.back());
    undone_.pop_back();
    const qsizetype after = change.Position + change.Inserted.size();
    Apply(change.Position, change.Removed.size(), change.Inserted, {after, after});
    done_.push_back(std::move(change));
}

void EntryTextWindow::Hand() {
    // Through the property, which keeps a failure of the model's from Qt's event loop.
    if (viewModel_ && viewModel_->property("Text").toString() != text_)
        viewModel_->setProperty("Text", text_);
}

} // namespace Korvid

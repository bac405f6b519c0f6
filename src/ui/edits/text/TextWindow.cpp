#include "ui/edits/text/TextWindow.h"

#include "ui/edits/text/EntryAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace Korvid {

TextWindow::TextWindow(QObject* parent) : QObject(parent) {
    // Assistive technology reads the whole text of every input that holds a part of it.
    [[maybe_unused]] static const bool told = [] {
        QAccessible::installFactory(&EntryAccessible::Create);
        return true;
    }();
}

void TextWindow::SetInput(QQuickItem* input) {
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
            // A TextInput tells of the user's changes alone; a TextEdit of every change, and this one's are let pass.
            input_->metaObject()->indexOfSignal("textEdited()") >= 0
                ? connect(input_, SIGNAL(textEdited()), this, SLOT(OnInputEdited()))
                : connect(input_, SIGNAL(textChanged()), this, SLOT(OnInputEdited())),
            connect(input_, SIGNAL(cursorPositionChanged()), this, SLOT(OnSelectionMoved())),
            connect(input_, SIGNAL(selectionStartChanged()), this, SLOT(OnSelectionMoved())),
            connect(input_, SIGNAL(selectionEndChanged()), this, SLOT(OnSelectionMoved())),
            // A new font, such as the desktop's text scale brings, moves every character as a new width does.
            connect(input_, SIGNAL(widthChanged()), this, SLOT(OnMeasureChanged())),
            connect(input_, SIGNAL(fontChanged(QFont)), this, SLOT(OnMeasureChanged())),
        };
    }
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

void TextWindow::SetViewModel(EditViewModelBase* viewModel) {
    thread_.Check();
    if (viewModel == viewModel_)
        return;
    disconnect(viewModelConnection_);
    viewModel_ = viewModel;
    if (viewModel_)
        viewModelConnection_ =
            connect(viewModel_, &EditViewModelBase::TextChanged, this, &TextWindow::OnViewModelTextChanged);
    OnViewModelTextChanged();
    Q_EMIT linkChanged();
}

bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input_)
        return false;
    if (event->type() != QEvent::KeyPress)
        return FilterInputEvent(*event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (HandleKey(key) || FilterInputEvent(*event))
        return true;
    HoldWords(key);
    return false;
}

void TextWindow::HoldWords(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!input_ || !(key.modifiers() & commands) || IsComposing())
        return;
    static constexpr QKeySequence::StandardKey words[] = {
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextWord,    QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextWord,     QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    };
    if (std::ranges::none_of(words, [&key](QKeySequence::StandardKey word) { return key.matches(word); }))
        return;
    // Back to the start of the word before, and on past the word after and the spaces that follow it, which a move
    // forward skips too; a space ends a word whatever lies beyond it, so that the input finds the same words in a
    // part that holds one more character on either side as in the whole text.
    const Selection selection = InputSelection();
    qsizetype from = std::min(selection.Anchor, selection.Cursor);
    qsizetype to = std::max(selection.Anchor, selection.Cursor);
    while (from > 0 && text_[from - 1].isSpace())
        --from;
    while (from > 0 && !text_[from - 1].isSpace())
        --from;
    while (to < text_.size() && text_[to].isSpace())
        ++to;
    while (to < text_.size() && !text_[to].isSpace())
        ++to;
    while (to < text_.size() && text_[to].isSpace())
        ++to;
    from = std::max<qsizetype>(0, from - 1);
    to = std::min(text_.size(), to + 1);
    if (from >= start_ && to <= start_ + shown_.size())
        return;
    const QScopedValueRollback<std::optional<Span>> reach(reach_, Span{from, to});
    Show(selection, true);
}

bool TextWindow::HandleKey(const QKeyEvent& key) {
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
    for (const Move& move : Moves()) {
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

void TextWindow::InputEdited() {
    thread_.Check();
    if (settingInput_ || !input_)
        return;
    const QString now = InputText();
    const qsizetype cursor = input_->property("cursorPosition").toInt();
    // What changed: a change of the input ends at its cursor or lies after it, and begins at least as far before it
    // as the text grew, so that the common start is cut there and a character typed into a run of the same one is put
    // where it was typed.
    const qsizetype shortest = std::min(shown_.size(), now.size());
    const qsizetype changeStart = cursor - std::max<qsizetype>(0, now.size() - shown_.size());
    qsizetype prefix = 0;
    while (prefix < std::min(shortest, changeStart) && shown_[prefix] == now[prefix])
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

void TextWindow::SelectionMoved() {
    thread_.Check();
    if (settingInput_ || !input_)
        return;
    // The move that comes with a change of the text, before the input has told of the change.
    if (InputText() != shown_)
        return;
    last_ = InputSelection();
    QueueFollow();
}

void TextWindow::OnViewModelTextChanged() {
    thread_.Check();
    if (!input_ || !viewModel_)
        return;
    const QString text = viewModel_->property("Text").toString();
    // The echo of the input's own change.
    if (text == text_ && InputText() == shown_)
        return;
    // A text from elsewhere starts a new history and puts the cursor at its end, as the input does with a new text.
    text_ = text;
    done_.clear();
    undone_.clear();
    joining_ = false;
    Show({text_.size(), text_.size()});
}

void TextWindow::QueueFollow() {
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

void TextWindow::Follow() {
    thread_.Check();
    // Setting the text would end what an input method composes.
    if (!input_ || IsComposing())
        return;
    const Selection selection = InputSelection();
    if (MustMove(selection))
        Show(selection, true);
    else
        Settle();
}

void TextWindow::Hold(qsizetype start, const QString& part, Selection selection) {
    start_ = start;
    shown_ = part;
    last_ = {std::clamp<qsizetype>(selection.Anchor, 0, text_.size()),
             std::clamp<qsizetype>(selection.Cursor, 0, text_.size())};
    if (input_) {
        const QScopedValueRollback setting(settingInput_, true);
        if (InputText() != shown_)
            input_->setProperty("text", shown_);
        // As the input has it: an editor gives a no-break space back as a space, of the same length.
        if (QString held = InputText(); held.size() == shown_.size())
            shown_ = std::move(held);
        Held();
        QMetaObject::invokeMethod(input_, "select", Q_ARG(int, int(last_.Anchor - start_)),
                                  Q_ARG(int, int(last_.Cursor - start_)));
    }
    Q_EMIT shownChanged();
}

QString TextWindow::InputText() const {
    return input_->property("text").toString();
}

QRectF TextWindow::InputRectangle(qsizetype position) const {
    QRectF rectangle;
    QMetaObject::invokeMethod(input_, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, int(position)));
    // A TextInput's rectangle leaves out its left padding, which places its characters after a lead; a TextEdit's
    // has it.
    if (input_->inherits("QQuickTextInput"))
        rectangle.translate(input_->property("leftPadding").toReal(), 0);
    return input_->mapRectToScene(rectangle);
}

QRectF TextWindow::SceneRectangleOf(qsizetype position) const {
    // Only what the input holds has a place on screen.
    const qsizetype inside = position - start_;
    if (!input_ || inside < 0 || inside > shown_.size())
        return {};
    return InputRectangle(inside);
}

qsizetype TextWindow::PositionAt(QPointF point) const {
    if (!input_)
        return -1;
    const QPointF inside = input_->mapFromScene(point);
    int position = -1;
    QMetaObject::invokeMethod(input_, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inside.x()),
                              Q_ARG(qreal, inside.y()));
    return position < 0 ? -1 : start_ + position;
}

TextWindow::Selection TextWindow::InputSelection() const {
    const qsizetype cursor = input_->property("cursorPosition").toInt();
    const qsizetype selectionStart = input_->property("selectionStart").toInt();
    const qsizetype selectionEnd = input_->property("selectionEnd").toInt();
    // Without a selection both ends may still tell of the last one while the cursor has moved on.
    const qsizetype anchor = selectionStart == selectionEnd ? cursor
                             : cursor == selectionStart     ? selectionEnd
                                                            : selectionStart;
    return {start_ + anchor, start_ + cursor};
}

bool TextWindow::IsComposing() const {
    return !input_->property("preeditText").toString().isEmpty();
}

bool TextWindow::HasRightToLeft(QStringView text) {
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

bool TextWindow::IsReadOnly() const {
    return input_->property("readOnly").toBool();
}

void TextWindow::Record(Change change) {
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

void TextWindow::Apply(qsizetype position, qsizetype removed, const QString& inserted, Selection selection) {
    text_.replace(position, removed, inserted);
    joining_ = false;
    Show(selection);
    Hand();
}

void TextWindow::Replace(qsizetype position, qsizetype removed, const QString& inserted) {
    thread_.Check();
    position = std::clamp<qsizetype>(position, 0, text_.size());
    removed = std::clamp<qsizetype>(removed, 0, text_.size() - position);
    const Selection before = WholeSelection();
    joining_ = false;
    Record({position, text_.mid(position, removed), inserted, before.Anchor, before.Cursor});
    const qsizetype after = position + inserted.size();
    Apply(position, removed, inserted, {after, after});
}

void TextWindow::Undo() {
    if (done_.empty())
        return;
    Change change = std::move(done_.back());
    done_.pop_back();
    Apply(change.Position, change.Inserted.size(), change.Removed, {change.AnchorBefore, change.CursorBefore});
    undone_.push_back(std::move(change));
}

void TextWindow::Redo() {
    if (undone_.empty())
        return;
    Change change = std::move(undone_.back());
    undone_.pop_back();
    const qsizetype after = change.Position + change.Inserted.size();
    Apply(change.Position, change.Removed.size(), change.Inserted, {after, after});
    done_.push_back(std::move(change));
}

void TextWindow::Hand() {
    // Through the property, which keeps a failure of the model's from Qt's event loop.
    if (viewModel_ && viewModel_->property("Text").toString() != text_)
        viewModel_->setProperty("Text", text_);
}

} // namespace Korvid

/*
 * Presents a text input to assistive technology as one accessible node. Create pairs the input
 * with the TextWindow among its children, and text, selection and edits then go through that
 * window, so offsets count in the whole text even where the input holds only a part of it.
 * Rectangles take the way from scene to screen, and points the way back. Without a window the text
 * calls answer as for an empty text, and edits do nothing.
 */
#include "ui/edits/text/EntryAccessible.h"

#include "ui/edits/text/TextWindow.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {
namespace {

/// A rectangle of the scene on the screen.
QRect OnScreen(const QQuickItem& input, const QRectF& inScene) {
    // Needs the input to be in a window, which callers check first. The corner and the size are
    // each rounded to whole pixels.
    return QRect(input.window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

} // namespace

EntryAccessible::EntryAccessible(QQuickItem* input, TextWindow* window) : QAccessibleObject(input), window_(window) {}

// Goes by the TextWindow child rather than the class name it is given; null leaves the object to
// the other accessibility factories.
QAccessibleInterface* EntryAccessible::Create(const QString&, QObject* object) {
    auto* input = qobject_cast<QQuickItem*>(object);
    // The window is made as the input's child, before it is told of the input.
    auto* window = input ? input->findChild<TextWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return window ? new EntryAccessible(input, window) : nullptr;
}

QQuickItem* EntryAccessible::Input() const {
    // The cast holds because the constructor takes nothing but a QQuickItem. The object is null
    // once the item is destroyed, so the other methods need a node that is still valid.
    return static_cast<QQuickItem*>(object());
}

QString EntryAccessible::Attached(const char* name) const {
    // The object behind QML's `Accessible` is a child of its item, and its class is private to Qt
    // Quick, hence the search by class name. An input without one gives an empty string.
    for (const QObject* child : object()->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property(name).toString();
    }
    return {};
}

QAccessibleInterface* EntryAccessible::parent() const {
    // The nearest item above whose node counts this one among its children, as Qt Quick's own nodes are found.
    for (QQuickItem* above = Input()->parentItem(); above; above = above->parentItem()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(above);
        if (node && node->indexOfChild(this) >= 0)
            return node;
    }
    // No item above claims this node, so the window's node is its parent; an input outside a
    // window has none.
    return Input()->window() ? QAccessible::queryAccessibleInterface(Input()->window()) : nullptr;
}

QAccessibleInterface* EntryAccessible::Rest() const {
    // FocusKeeper::Rest names it so; it is the input's direct child.
    auto* rest = Input()->findChild<QQuickItem*>(u"focusRest"_s, Qt::FindDirectChildrenOnly);
    // A hidden item counts as no child. childCount, child and indexOfChild all ask here, which
    // keeps their answers consistent with each other.
    return rest && rest->isVisible() ? QAccessible::queryAccessibleInterface(rest) : nullptr;
}

QAccessibleInterface* EntryAccessible::child(int index) const {
    return index == 0 ? Rest() : nullptr;
}

int EntryAccessible::childCount() const {
    return Rest() ? 1 : 0;
}

int EntryAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Without the null check, a null `child` would equal a missing Rest() and be reported as child
    // 0.
    return child && child == Rest() ? 0 : -1;
}

QWindow* EntryAccessible::window() const {
    return Input()->window();
}

QString EntryAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return Attached("name");
    case QAccessible::Description:
        return Attached("description");
    case QAccessible::Value:
        return window_ ? window_->Text() : QString();
    default:
        return {};
    }
}

QRect EntryAccessible::rect() const {
    QQuickItem* input = Input();
    if (!input->window())
        return {};
    // The item's own bounds: an input's bounding rectangle is that of its text, which an editor's head lies outside.
    return OnScreen(*input, input->mapRectToScene(QRectF(QPointF(), input->size())));
}

QAccessible::State EntryAccessible::state() const {
    QAccessible::State state;
    QQuickItem* input = Input();
    const bool readOnly = window_ && window_->IsReadOnly();
    state.focusable = true;
    state.multiLine = input->inherits("QQuickTextEdit");
    state.focused = input->hasActiveFocus();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.disabled = !input->isEnabled();
    state.invisible = !input->isVisible();
    // Says only whether the input is in a window; one that is scrolled out of view is not marked.
    state.offscreen = !input->window();
    return state;
}

// Each interface is a base of its own at its own address within the object, so the cast must come
// before the pointer turns into `void*`.
void* EntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

void EntryAccessible::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    if (index != 0 || !window_)
        return;
    // The anchor lies after the cursor when the selection was made backwards: anchor 9 and cursor
    // 4 give 4 to 9.
    const TextWindow::Selection selection = window_->WholeSelection();
    *start = int(std::min(selection.Anchor, selection.Cursor));
    *end = int(std::max(selection.Anchor, selection.Cursor));
}

int EntryAccessible::selectionCount() const {
    if (!window_)
        return 0;
    const TextWindow::Selection selection = window_->WholeSelection();
    return selection.Anchor == selection.Cursor ? 0 : 1;
}

// Drops the selection but not its text, by putting both ends where the cursor is.
void EntryAccessible::removeSelection(int index) {
    if (index == 0 && window_)
        setCursorPosition(cursorPosition());
}

void EntryAccessible::setSelection(int index, int start, int end) {
    if (index == 0 && window_)
        window_->Select({start, end});
}

int EntryAccessible::cursorPosition() const {
    return window_ ? int(window_->WholeSelection().Cursor) : 0;
}

void EntryAccessible::setCursorPosition(int position) {
    if (window_)
        window_->Select({position, position});
}

QString EntryAccessible::text(int start, int end) const {
    if (!window_ || start < 0 || end < start)
        return {};
    // An `end` past the text is clipped by `mid`: of five characters, 3 to 9 gives the last two.
    return window_->Text().mid(start, end - start);
}

int EntryAccessible::characterCount() const {
    return window_ ? window_->Length() : 0;
}

QRect EntryAccessible::characterRect(int offset) const {
    // The text's end is a cursor position but no character, so an offset equal to the length has
    // no rectangle.
    if (!window_ || !Input()->window() || offset < 0 || offset >= window_->Length())
        return {};
    const QRectF from = window_->SceneRectangleOf(offset);
    if (from.isNull())
        return {};
    // As wide as the way to the next character, where that stands on the same line.
    const QRectF to = window_->SceneRectangleOf(offset + 1);
    const bool sameLine = !to.isNull() && qFuzzyCompare(to.top(), from.top());
    // In right-to-left text the next character stands further left: from 50 to 42 gives a left
    // edge of 42 and a width of 8. The last character of a line gets a width of 0.
    const qreal left = sameLine ? std::min(from.left(), to.left()) : from.left();
    const qreal width = sameLine ? std::abs(to.left() - from.left()) : 0;
    return OnScreen(*Input(), QRectF(left, from.top(), width, from.height()));
}

int EntryAccessible::offsetAtPoint(const QPoint& point) const {
    if (!window_ || !Input()->window() || !rect().contains(point))
        return -1;
    // The window's coordinates are those of the scene, which PositionAt takes.
    return int(window_->PositionAt(Input()->window()->mapFromGlobal(QPointF(point))));
}

QString EntryAccessible::attributes(int offset, int* start, int* end) const {
    *start = *end = offset;
    return {};
}

// Deleting and inserting are both replacements, one with no text and one of an empty range, so the
// checks in replaceText hold for them too.
void EntryAccessible::deleteText(int start, int end) {
    replaceText(start, end, {});
}

void EntryAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EntryAccessible::replaceText(int start, int end, const QString& text) {
    // The window takes a start and a length: 4 to 7 replaces three characters from 4 on.
    if (window_ && !window_->IsReadOnly() && start >= 0 && end >= start)
        window_->Replace(start, end - start, text);
}

} // namespace Korvid

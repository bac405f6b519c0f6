#include "ui/edits/text/EntryAccessible.h"

#include "ui/edits/text/EntryTextWindow.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Korvid {
namespace {

/// The rectangle of `position` in the input's own text, on the screen.
QRect ScreenRectOf(QQuickItem* input, int position) {
    QRectF rectangle;
    QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle), Q_ARG(int, position));
    const QRectF inScene = input->mapRectToScene(rectangle);
    return QRect(input->window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

} // namespace

EntryAccessible::EntryAccessible(QQuickItem* input, EntryTextWindow* window)
    : QAccessibleObject(input), window_(window) {}

QAccessibleInterface* EntryAccessible::Create(const QString&, QObject* object) {
    auto* input = qobject_cast<QQuickItem*>(object);
    // The window is made as the input's child, before it is told of the input.
    auto* window = input ? input->findChild<EntryTextWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return window ? new EntryAccessible(input, window) : nullptr;
}

QQuickItem* EntryAccessible::Input() const {
    return static_cast<QQuickItem*>(object());
}

QString EntryAccessible::Attached(const char* name) const {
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
    return Input()->window() ? QAccessible::queryAccessibleInterface(Input()->window()) : nullptr;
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
    const QRectF inScene = input->mapRectToScene(input->boundingRect());
    return QRect(input->window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
}

QAccessible::State EntryAccessible::state() const {
    QAccessible::State state;
    QQuickItem* input = Input();
    const bool readOnly = window_ && window_->IsReadOnly();
    state.focusable = true;
    state.focused = input->hasActiveFocus();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.selectableText = true;
    state.disabled = !input->isEnabled();
    state.invisible = !input->isVisible();
    state.offscreen = !input->window();
    return state;
}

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
    const EntryTextWindow::Selection selection = window_->WholeSelection();
    *start = int(std::min(selection.Anchor, selection.Cursor));
    *end = int(std::max(selection.Anchor, selection.Cursor));
}

int EntryAccessible::selectionCount() const {
    if (!window_)
        return 0;
    const EntryTextWindow::Selection selection = window_->WholeSelection();
    return selection.Anchor == selection.Cursor ? 0 : 1;
}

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
    return window_->Text().mid(start, end - start);
}

int EntryAccessible::characterCount() const {
    return window_ ? window_->Length() : 0;
}

QRect EntryAccessible::characterRect(int offset) const {
    if (!window_ || !Input()->window())
        return {};
    // Only what the input holds has a place on screen.
    const qsizetype held = Input()->property("length").toInt();
    const qsizetype inside = offset - window_->Start();
    if (inside < 0 || inside >= held)
        return {};
    const QRect from = ScreenRectOf(Input(), int(inside));
    const QRect to = ScreenRectOf(Input(), int(inside + 1));
    return QRect(QPoint(std::min(from.left(), to.left()), from.top()),
                 QSize(std::abs(to.left() - from.left()), from.height()));
}

int EntryAccessible::offsetAtPoint(const QPoint& point) const {
    if (!window_ || !Input()->window() || !rect().contains(point))
        return -1;
    const int held = Input()->property("length").toInt();
    // The last character that starts left of the point, on a line that runs from left to right.
    int first = 0;
    int last = held;
    while (first < last) {
        const int middle = (first + last + 1) / 2;
        if (ScreenRectOf(Input(), middle).left() <= point.x())
            first = middle;
        else
            last = middle - 1;
    }
    return int(window_->Start()) + first;
}

QString EntryAccessible::attributes(int offset, int* start, int* end) const {
    *start = *end = offset;
    return {};
}

void EntryAccessible::deleteText(int start, int end) {
    replaceText(start, end, {});
}

void EntryAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EntryAccessible::replaceText(int start, int end, const QString& text) {
    if (window_ && !window_->IsReadOnly() && start >= 0 && end >= start)
        window_->Replace(start, end - start, text);
}

} // namespace Korvid
